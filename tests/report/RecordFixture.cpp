#include "RecordFixture.h"

#include "record/RecordSchema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <stdexcept>

namespace {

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

RecordFixture::RecordFixture(const QString& path) : name_(QStringLiteral("fixture_%1").arg(quintptr(this)))
{
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(path);
    if (!db_.open())
        throw std::runtime_error("cannot open the fixture record");
    Exec(db_, QStringLiteral("PRAGMA journal_mode=WAL"));
    Exec(db_, Sql(kCreateAnswers));
    Exec(db_, Sql(kCreateAnswersIndex));
    Exec(db_, Sql(kCreateOptions));
    Exec(db_, QStringLiteral("PRAGMA user_version=%1").arg(kRecordSchemaVersion));
}

RecordFixture::~RecordFixture()
{
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

void RecordFixture::Add(const FixtureAnswer& a)
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral(
        "INSERT INTO answers (player, player_slot, answered_at, problem, operation, kind, first, second,"
        " step_mode, hints_on, column_index, expected, given, correct, solved, seconds, hint_shown, mistake)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& v : {QVariant(a.player), QVariant(a.slot), QVariant(a.at.toMSecsSinceEpoch()),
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
    a.seconds = seconds + 3.0 * wrong.size();
    Add(a);
    return a.problem;
}

void RecordFixture::Begin()
{
    db_.transaction();
}

void RecordFixture::Commit()
{
    db_.commit();
}
