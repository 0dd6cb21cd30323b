#include "report/PracticeOptions.h"

#include "record/RecordSchema.h"
#include "report/RecordConnection.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

namespace {

QString Sql(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool Exec(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    return query.exec(sql);
}

// A record made here is a whole one, so the game's writer finds its tables.
bool CreateRecord(QSqlDatabase& db)
{
    return Exec(db, QStringLiteral("PRAGMA journal_mode=WAL")) && Exec(db, Sql(kCreateAnswers)) &&
           Exec(db, Sql(kCreateAnswersIndex)) &&
           Exec(db, QStringLiteral("PRAGMA user_version=%1").arg(kRecordSchemaVersion));
}

bool ReadSwitch(const QString& databasePath, std::string_view key, bool unset)
{
    RecordConnection connection(databasePath, RecordConnection::Mode::ReadOnly);
    if (!connection.IsOpen())
        return unset;
    QSqlQuery query(connection.Database());
    query.prepare(QStringLiteral("SELECT value FROM options WHERE key = ?"));
    query.addBindValue(Sql(key));
    if (!query.exec() || !query.next())
        return unset;
    return query.value(0).toString() == QStringLiteral("1");
}

bool WriteSwitch(const QString& databasePath, std::string_view key, bool on)
{
    const bool existed = QFileInfo(databasePath).isFile();
    RecordConnection connection(databasePath, RecordConnection::Mode::ReadWrite);
    if (!connection.IsOpen())
        return false;
    QSqlDatabase& db = connection.Database();
    if (!existed && !CreateRecord(db))
        return false;
    if (!Exec(db, Sql(kCreateOptions)))
        return false;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO options (key, value) VALUES (?, ?)"));
    query.addBindValue(Sql(key));
    query.addBindValue(on ? QStringLiteral("1") : QStringLiteral("0"));
    return query.exec();
}

} // namespace

bool ReadLeanPractice(const QString& databasePath)
{
    return ReadSwitch(databasePath, kLeanPracticeOption, false);
}

bool WriteLeanPractice(const QString& databasePath, bool on)
{
    return WriteSwitch(databasePath, kLeanPracticeOption, on);
}

bool ReadFillScreen(const QString& databasePath)
{
    return ReadSwitch(databasePath, kFillScreenOption, true);
}

bool WriteFillScreen(const QString& databasePath, bool on)
{
    return WriteSwitch(databasePath, kFillScreenOption, on);
}
