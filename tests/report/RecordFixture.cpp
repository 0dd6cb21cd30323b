// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFixture.h"

#include "record/AnswerColumns.h"
#include "record/RecordMigration.h"
#include "record/RecordSchema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <stdexcept>

namespace {

// Builds practice records for tests with the real migration and column list, so the rows have the
// layout the report reads. The constructor opens a connection of its own and creates the tables,
// Add inserts one answer, and Whole turns a problem with its wrong tries into a run of Add calls.
// Between Begin and Commit the inserts form one transaction. Failures to open, migrate or insert
// are thrown as exceptions, which ends the test that caused them.
QString Sql(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void Exec(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw std::runtime_error(query.lastError().text().toStdString());
}

} // namespace

// The object's address makes the connection name, so two fixtures alive at once do not take over
// each other's connection.
RecordFixture::RecordFixture(const QString& path) : name_(QStringLiteral("fixture_%1").arg(quintptr(this)))
{
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(path);
    if (!db_.open())
        throw std::runtime_error("cannot open the fixture record");
    // Write-ahead logging is remembered in the file, so later readers meet a record in this mode.
    Exec(db_, QStringLiteral("PRAGMA journal_mode=WAL"));
    if (MigrateRecord(db_).isValid())
        throw std::runtime_error("cannot make the fixture record");
}

RecordFixture::~RecordFixture()
{
    // The order matters: Qt wants no handle left when a connection is removed. Closing the last
    // connection also lets SQLite fold the log into the main file, so its bytes can then be read
    // or replaced.
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

void RecordFixture::Add(const FixtureAnswer& a)
{
    QSqlQuery query(db_);
    QStringList placeholders;
    for (int i = 0; i < kAnswerColumnCount; ++i)
        placeholders << QStringLiteral("?");
    query.prepare(QStringLiteral("INSERT INTO answers (%1) VALUES (%2)")
                      .arg(QString::fromStdString(AnswerColumnList()), placeholders.join(QStringLiteral(", "))));
    // A slot of -1 means looking up the one set by SetSlot, or 0 for a player without one.
    const int slot = a.slot >= 0 ? a.slot : slots_.value(a.player, 0);
    // The values must follow the order of AnswerColumnList, one for each column. A negative column
    // is stored as NULL, correctness is worked out from expected and given, and a null mistake
    // becomes an empty text.
    for (const QVariant& v : {QVariant(a.player), QVariant(slot), QVariant(a.at.toMSecsSinceEpoch()),
                              QVariant(a.problem), QVariant(QString(a.operation)), QVariant(a.kind),
                              QVariant(a.first), QVariant(a.second), QVariant(int(a.stepMode)),
                              QVariant(int(a.hintsOn)), a.column < 0 ? QVariant() : QVariant(a.column),
                              QVariant(a.expected), QVariant(a.given), QVariant(int(a.expected == a.given)),
                              QVariant(int(a.solved)), QVariant(a.seconds), QVariant(int(a.hintShown)),
                              QVariant(a.mistake.isNull() ? QStringLiteral("") : a.mistake)})
        query.addBindValue(v);
    if (!query.exec())
        throw std::runtime_error(query.lastError().text().toStdString());
}

qint64 RecordFixture::Whole(const QString& player, const QDateTime& at, QChar operation, int first, int second,
                            const QString& kind, double seconds, bool hintShown,
                            const QList<QPair<int, QString>>& wrong)
{
    FixtureAnswer a;
    a.player = player;
    a.slot = -1;
    // Numbered across all players of this fixture, so answers of different problems stay apart
    // even under one name.
    a.problem = nextProblem_++;
    a.operation = operation;
    a.kind = kind;
    a.first = first;
    a.second = second;
    a.expected = operation == QChar('-') ? first - second : first + second;
    a.hintShown = hintShown;
    // Wrong answers come before the right one, a few seconds apart.
    QDateTime when = at.addSecs(-3 * qint64(wrong.size()));
    for (const auto& [given, mistake] : wrong) {
        a.at = when;
        a.given = given;
        a.mistake = mistake;
        a.seconds = seconds;
        Add(a);
        when = when.addSecs(3);
    }
    a.at = at;
    a.given = a.expected;
    a.mistake.clear();
    a.solved = true;
    // Each wrong try adds three seconds, matching the gap in the dates: 14 seconds with one wrong
    // try is stored as 17.
    a.seconds = seconds + 3.0 * wrong.size();
    Add(a);
    return a.problem;
}

void RecordFixture::Begin()
{
    // Until Commit nothing is kept; closing the record earlier rolls the answers back.
    db_.transaction();
}

void RecordFixture::Commit()
{
    db_.commit();
}
