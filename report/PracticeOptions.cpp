// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/PracticeOptions.h"

#include "record/RecordMigration.h"
#include "record/RecordOptions.h"
#include "record/RecordSchema.h"
#include "report/RecordConnection.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Gives the report typed access to the parents' choices, each call opening its own
// RecordConnection to the database path. The lean practice and fill screen functions only
// translate between bool and "1" or "0" and leave the work to ReadOptionText and WriteOptionText.
// A write first brings the record to the current schema, so the options table exists before
// WriteOption needs it.
QString Sql(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString ReadOptionText(const QString& databasePath, const QString& key)
{
    RecordConnection connection(databasePath, RecordConnection::Mode::ReadOnly);
    if (!connection.IsOpen())
        return {};
    return ReadOption(connection.Database(), key).value_or(QString());
}

bool WriteOptionText(const QString& databasePath, const QString& key, const QString& value)
{
    RecordConnection connection(databasePath, RecordConnection::Mode::ReadWrite);
    if (!connection.IsOpen())
        return false;
    QSqlDatabase& db = connection.Database();
    // A new record is made as the game makes it; a newer game's record is
    // only read.
    {
        // SQLite cannot switch to WAL inside a transaction, so this precedes the migration; the
        // braces end the query before those transactions begin.
        QSqlQuery wal(db);
        if (!wal.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
            return false;
    }
    const QSqlError migration = MigrateRecord(db);
    if (migration.isValid()) {
        qWarning("%s", qUtf8Printable(migration.text()));
        return false;
    }
    // MigrateRecord reports no error for a newer record, so a version 2 file is turned away only
    // here, as is an unreadable version (-1).
    if (RecordVersion(db) != kRecordSchemaVersion)
        return false;
    return WriteOption(db, key, value);
}

bool ReadLeanPractice(const QString& databasePath)
{
    return ReadOptionText(databasePath, Sql(kLeanPracticeOption)) == QStringLiteral("1");
}

bool WriteLeanPractice(const QString& databasePath, bool on)
{
    return WriteOptionText(databasePath, Sql(kLeanPracticeOption), on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ReadFillScreen(const QString& databasePath)
{
    // Only a stored "0" means off, so the empty text of a missing option gives on;
    // ReadLeanPractice tests for "1" and defaults to off.
    return ReadOptionText(databasePath, Sql(kFillScreenOption)) != QStringLiteral("0");
}

bool WriteFillScreen(const QString& databasePath, bool on)
{
    return WriteOptionText(databasePath, Sql(kFillScreenOption), on ? QStringLiteral("1") : QStringLiteral("0"));
}
