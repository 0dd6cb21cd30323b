#include "report/RecordCsv.h"

#include "record/AnswerColumns.h"
#include "record/AnswerReader.h"
#include "report/RecordConnection.h"
#include "report/ReportText.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

const char* const kHeader =
    "玩家,名单里第几个,时间,第几道题（同一道题的几行号码相同）,加还是减,题型,第一个数,第二个数,怎么做,提示开着,"
    "这一行答的是,应该是,孩子写的,对不对,这一行做完了这道题,用时（秒；分步做时是这一位用的）,看到了提示,错误类型\r\n";

QString YesNo(bool yes)
{
    return QString::fromUtf8(yes ? "是" : "否");
}

// Numbers each player's problems 1, 2, 3, … in the order they were set, so
// that the lines of one problem share a small number a parent can follow.
class ProblemNumbers {
public:
    int Of(const AnswerRow& row)
    {
        Player& player = players_[{row.playerSlot, row.player}];
        const auto [found, isNew] = player.numbers.try_emplace(row.problem, player.count + 1);
        if (isNew)
            ++player.count;
        return found->second;
    }

private:
    struct Player {
        std::unordered_map<int64_t, int> numbers;
        int count = 0;
    };
    std::map<std::pair<int32_t, std::string>, Player> players_;
};

QString Line(const AnswerRow& row, int problemNumber)
{
    const QStringList fields{
        CsvText(QString::fromStdString(row.player)),
        QString::number(row.playerSlot + 1),
        QDateTime::fromMSecsSinceEpoch(row.answeredAt).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        QString::number(problemNumber),
        QString::fromUtf8(row.operation == '-' ? "减" : "加"),
        CsvText(QString::fromStdString(row.kind)),
        QString::number(row.first),
        QString::number(row.second),
        QString::fromUtf8(row.stepMode ? "分步（一位一位做）" : "整题"),
        YesNo(row.hintsOn),
        row.column < 0 ? QString::fromUtf8("整题的得数") : ColumnName(row.column),
        QString::number(row.expected),
        QString::number(row.given),
        QString::fromUtf8(row.correct ? "对" : "错"),
        YesNo(row.solved),
        QString::number(row.seconds, 'f', 1),
        YesNo(row.hintShown),
        row.correct ? QString() : MistakeNameText(row.mistake),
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

QString CsvText(const QString& text)
{
    // A spreadsheet would run a text starting like a formula.
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && kFormulaStarts.contains(text.front()))
        return CsvField('\'' + text);
    return CsvField(text);
}

CsvExport ExportRecordCsv(const QString& databasePath, const QString& csvPath)
{
    RecordConnection connection(databasePath, RecordConnection::Mode::ReadOnly);
    if (!connection.IsOpen())
        return QFileInfo::exists(databasePath) ? CsvExport::Unreadable : CsvExport::NoRecord;
    QSqlQuery rows(connection.Database());
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral("SELECT %1 FROM answers ORDER BY rowid")
                       .arg(QString::fromStdString(AnswerColumnList()))))
        return CsvExport::Unreadable;

    QSaveFile file(csvPath);
    if (!file.open(QIODevice::WriteOnly))
        return CsvExport::WriteFailed;
    QByteArray chunk = QByteArray("\xEF\xBB\xBF") + QByteArray(kHeader);
    constexpr qsizetype kChunkBytes = 1 << 16;
    ProblemNumbers numbers;
    while (rows.next()) {
        // Only what the game could have written goes out; the report counts the rest.
        const std::optional<AnswerRow> row = ReadAnswer(rows);
        if (!row)
            continue;
        chunk += Line(*row, numbers.Of(*row)).toUtf8();
        if (chunk.size() >= kChunkBytes) {
            if (file.write(chunk) != chunk.size())
                return CsvExport::WriteFailed;
            chunk.clear();
        }
    }
    if (rows.lastError().isValid())
        return CsvExport::Unreadable;
    if (file.write(chunk) != chunk.size() || !file.commit())
        return CsvExport::WriteFailed;
    return CsvExport::Written;
}
