#include "report/RecordCsv.h"

#include "report/RecordConnection.h"
#include "report/ReportText.h"
#include "platform/AppError.h"
#include "platform/FileSave.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

const char* const kHeader = "玩家,时间,题号,运算,题型,第一个数,第二个数,分步做,提示开着,数位,应该是,孩子写的,"
                            "对不对,做完了这道题,用时（秒）,看到了提示,错误类型\r\n";

QString YesNo(const QVariant& value)
{
    return QString::fromUtf8(value.toInt() != 0 ? "是" : "否");
}

QString Line(const QSqlQuery& row)
{
    const QVariant column = row.value(9);
    const bool correct = row.value(12).toInt() != 0;
    const QStringList fields{
        CsvField(row.value(0).toString()),
        QDateTime::fromMSecsSinceEpoch(row.value(1).toLongLong()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        row.value(2).toString(),
        CsvField(row.value(3).toString()),
        CsvField(row.value(4).toString()),
        row.value(5).toString(),
        row.value(6).toString(),
        YesNo(row.value(7)),
        YesNo(row.value(8)),
        column.isNull() ? QString::fromUtf8("整题") : ColumnName(column.toInt()),
        row.value(10).toString(),
        row.value(11).toString(),
        QString::fromUtf8(correct ? "对" : "错"),
        YesNo(row.value(13)),
        QString::number(row.value(14).toDouble(), 'f', 1),
        YesNo(row.value(15)),
        correct ? QString() : MistakeNameText(MistakeFromKey(row.value(16).toString().toStdString())),
    };
    return fields.join(',') + QStringLiteral("\r\n");
}

} // namespace

QString CsvField(const QString& text)
{
    if (!text.contains(',') && !text.contains('"') && !text.contains('\n') && !text.contains('\r'))
        return text;
    QString quoted = text;
    quoted.replace('"', QStringLiteral("\"\""));
    return '"' + quoted + '"';
}

CsvExport ExportRecordCsv(const QString& databasePath, const QString& csvPath)
{
    RecordConnection connection(databasePath, RecordConnection::Mode::ReadOnly);
    if (!connection.IsOpen())
        return QFileInfo::exists(databasePath) ? CsvExport::Unreadable : CsvExport::NoRecord;
    QSqlQuery rows(connection.Database());
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral(
            "SELECT player, answered_at, problem, operation, kind, first, second, step_mode, hints_on,"
            " column_index, expected, given, correct, solved, seconds, hint_shown, mistake"
            " FROM answers ORDER BY answered_at, id")))
        return CsvExport::Unreadable;

    // Saved as the game saves its own files: the old file whole until the new one is.
    QByteArray csv = QByteArray("\xEF\xBB\xBF") + QByteArray(kHeader);
    while (rows.next())
        csv += Line(rows).toUtf8();
    if (rows.lastError().isValid())
        return CsvExport::Unreadable;
    try {
        SaveFileSafely(QFile::encodeName(csvPath).toStdString(), csv.toStdString());
    } catch (const AppError&) {
        return CsvExport::WriteFailed;
    }
    return CsvExport::Written;
}
