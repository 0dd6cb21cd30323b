// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/RecordMigration.h"

#include "record/RecordSchema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

namespace {

struct Step {
    int version; // the version this step brings the record to
    std::initializer_list<std::string_view> statements;
};

// One entry a version. A later version adds a step here; earlier steps never
// change, since records of every version are out there.
const Step kSteps[] = {
    {1, {kCreateAnswers, kCreateAnswersIndex, kCreateOptions}},
};

static_assert(std::size(kSteps) == kRecordSchemaVersion, "one migration step a schema version");

// The statement's error, or no error.
QSqlError Exec(QSqlDatabase& db, std::string_view statement)
{
    QSqlQuery query(db);
    query.exec(QString::fromUtf8(statement.data(), qsizetype(statement.size())));
    return query.lastError();
}

QSqlError RunStep(QSqlDatabase& db, const Step& step)
{
    if (!db.transaction())
        return db.lastError();
    // A pragma takes no bound value; the version is our own number.
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(step.version);
    for (const std::string_view statement : step.statements) {
        const QSqlError error = Exec(db, statement);
        if (error.type() != QSqlError::NoError) {
            db.rollback();
            return error;
        }
    }
    const QSqlError error = Exec(db, setVersion);
    if (error.type() != QSqlError::NoError) {
        db.rollback();
        return error;
    }
    if (!db.commit())
        return db.lastError();
    return {};
}

} // namespace

int RecordVersion(QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

QSqlError MigrateRecord(QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return query.lastError();
    const int version = query.value(0).toInt();
    for (const Step& step : kSteps) {
        if (step.version <= version)
            continue;
        const QSqlError error = RunStep(db, step);
        if (error.type() != QSqlError::NoError)
            return error;
    }
    return {};
}
