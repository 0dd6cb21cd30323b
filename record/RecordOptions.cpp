#include "record/RecordOptions.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

std::optional<std::string> ReadRecordOption(const std::string& recordPath, std::string_view key)
{
    const QString path = QString::fromStdString(recordPath);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const QString name = QStringLiteral("record-options");
    std::optional<std::string> value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=20"));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT value FROM options WHERE key = ?"));
            query.addBindValue(QString::fromUtf8(key.data(), qsizetype(key.size())));
            if (query.exec() && query.next())
                value = query.value(0).toString().toStdString();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}
