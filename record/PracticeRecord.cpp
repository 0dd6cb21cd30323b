// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/PracticeRecord.h"

#include "record/AnswerColumns.h"
#include "record/AnswerReader.h"
#include "record/RecordMigration.h"
#include "record/RecordOptions.h"
#include "record/RecordSchema.h"

#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <optional>

#include <algorithm>
#include <atomic>

namespace {

// SQLite's result codes for a file that is no sound database.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// A second copy of the game may hold the file for a moment; wait no longer
// than this, so that an answer is never held up.
constexpr const char* kConnectOptions = "QSQLITE_BUSY_TIMEOUT=20";

QString NewConnectionName()
{
    static std::atomic<int> count{0};
    return QStringLiteral("practice-record-%1").arg(++count);
}

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool Failed(const QSqlError& error)
{
    return error.type() != QSqlError::NoError;
}

} // namespace

void PracticeRecord::LoadDriver()
{
    const QString name = NewConnectionName();
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    QSqlDatabase::removeDatabase(name); // the driver's library stays loaded
}

PracticeRecord::PracticeRecord(std::string path) : path_(std::move(path)), connection_(NewConnectionName())
{
    Open();
}

PracticeRecord::~PracticeRecord()
{
    Close();
}

QSqlDatabase PracticeRecord::Database() const
{
    return QSqlDatabase::database(connection_, false);
}

void PracticeRecord::Open()
{
    Outcome outcome = TryOpen();
    if (outcome == Outcome::Corrupt) {
        Close();
        if (MoveAside())
            outcome = TryOpen();
    }
    open_ = outcome == Outcome::Done;
    if (!open_) {
        Close();
        NoteTrouble("练习记录打不开，这次做的题没有记下来；游戏照常进行。", QString());
        return;
    }
    // The new record says where the old one went, for the parents' report.
    if (!movedAsideTo_.empty() && SetOption(kMovedAsideOption, movedAsideTo_))
        movedAsideTo_.clear();
}

PracticeRecord::Outcome PracticeRecord::TryOpen()
{
    Close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db.isValid())
        return Outcome::Failed; // no SQLite driver
    db.setDatabaseName(QString::fromStdString(path_));
    db.setConnectOptions(QString::fromLatin1(kConnectOptions));
    if (!db.open())
        return OutcomeOf(db.lastError());
    QSqlQuery query(db);
    // The first statement reads the file's header: a file that is no
    // database shows here. WAL keeps a write short; NORMAL leaves out the
    // flush to disk after every answer (WAL stays consistent).
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
        return OutcomeOf(query.lastError());
    query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    const QSqlError migration = MigrateRecord(db);
    if (Failed(migration))
        return OutcomeOf(migration);
    // A newer game's record is read, never written: rows of this version's
    // shape could break what the newer one keeps in them.
    readOnly_ = RecordVersion(db) > kRecordSchemaVersion;
    if (readOnly_) {
        NoteTrouble("练习记录是新版本的游戏写的，这个版本只读不写，这次做的题没有记下来；游戏照常进行。", QString());
        return Outcome::Done;
    }

    QString placeholders = QStringLiteral("?");
    for (int i = 1; i < kAnswerColumnCount; ++i)
        placeholders += QStringLiteral(", ?");
    insert_ = std::make_unique<QSqlQuery>(db);
    if (!insert_->prepare(QStringLiteral("INSERT INTO answers (%1) VALUES (%2)")
                              .arg(QString::fromStdString(AnswerColumnList()), placeholders)))
        return OutcomeOf(insert_->lastError());
    return Outcome::Done;
}

void PracticeRecord::Close()
{
    insert_.reset();
    open_ = false;
    if (!QSqlDatabase::contains(connection_))
        return;
    Database().close();
    QSqlDatabase::removeDatabase(connection_);
}

PracticeRecord::Outcome PracticeRecord::OutcomeOf(const QSqlError& error) const
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    if (code == kSqliteCorrupt || code == kSqliteNotADatabase)
        return Outcome::Corrupt;
    return Failed(error) ? Outcome::Failed : Outcome::Done;
}

// Nothing recorded is destroyed: the file keeps its journal beside it under
// the new name, so it still opens as it was.
bool PracticeRecord::MoveAside()
{
    if (movedAside_)
        return false;
    movedAside_ = true;
    const QString from = QString::fromStdString(path_);
    const QString stamped = from + QStringLiteral(".corrupt-") + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString to = stamped;
    for (int n = 2; QFile::exists(to); ++n)
        to = stamped + QStringLiteral("-%1").arg(n);
    if (!QFile::rename(from, to))
        return false;
    for (const char* journal : {"-wal", "-shm"})
        if (QFile::exists(from + journal))
            QFile::rename(from + journal, to + journal);
    movedAsideTo_ = to.section('/', -1).toStdString();
    NoteTrouble("练习记录的文件坏了，已改名保存为 " + movedAsideTo_ + "，新的记录从现在开始。", QString());
    return true;
}

bool PracticeRecord::Insert(const AnswerRow& row)
{
    const QVariant values[kAnswerColumnCount] = {
        Utf8(row.player),
        row.playerSlot,
        qlonglong(row.answeredAt),
        qlonglong(row.problem),
        QString(QChar::fromLatin1(row.operation)),
        Utf8(row.kind),
        row.first,
        row.second,
        int(row.stepMode),
        int(row.hintsOn),
        row.column < 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(row.column),
        row.expected,
        row.given,
        int(row.correct),
        int(row.solved),
        row.seconds,
        int(row.hintShown),
        Utf8(MistakeKey(row.mistake)),
    };
    for (int i = 0; i < kAnswerColumnCount; ++i)
        insert_->bindValue(i, values[i]);
    return insert_->exec();
}

bool PracticeRecord::Add(const AnswerRow& row)
{
    if (!open_ || readOnly_)
        return false;
    if (Insert(row))
        return true;
    // A file found broken while playing is moved aside once and started anew.
    if (OutcomeOf(insert_->lastError()) == Outcome::Corrupt && !movedAside_) {
        Close();
        if (MoveAside()) {
            Open();
            if (open_ && Insert(row))
                return true;
        }
    }
    NoteTrouble("练习记录写不进去（文件可能是只读的，或被另一个程序占着），这次做的题没有记下来；游戏照常进行。",
                insert_ ? insert_->lastError().text() : QString());
    return false;
}

std::string PracticeRecord::Option(std::string_view key)
{
    if (!open_)
        return {};
    QSqlDatabase db = Database();
    const std::optional<QString> value = ReadOption(db, Utf8(key));
    return value ? value->toStdString() : std::string();
}

bool PracticeRecord::SetOption(std::string_view key, std::string_view value)
{
    if (!open_ || readOnly_)
        return false;
    QSqlDatabase db = Database();
    return WriteOption(db, Utf8(key), Utf8(value));
}

bool PracticeRecord::LeanPractice()
{
    return Option(kLeanPracticeOption) == "1";
}

std::vector<AnswerRow> PracticeRecord::RecentAnswers(int32_t playerSlot, const std::string& player, int count)
{
    std::vector<AnswerRow> rows;
    if (!open_)
        return rows;
    QSqlQuery query(Database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM answers WHERE player_slot = ? AND player = ? ORDER BY id DESC LIMIT ?")
                      .arg(QString::fromStdString(AnswerColumnList())));
    query.bindValue(0, playerSlot);
    query.bindValue(1, Utf8(player));
    query.bindValue(2, count);
    if (!query.exec())
        return rows;
    while (query.next()) {
        if (std::optional<AnswerRow> row = ReadAnswer(query))
            rows.push_back(std::move(*row));
        else
            ++skippedRows_;
    }
    std::reverse(rows.begin(), rows.end());
    return rows;
}

void PracticeRecord::NoteTrouble(const std::string& what, const QString& detail)
{
    if (!trouble_.empty())
        return;
    trouble_ = what;
    // Said once, for whoever started the game from a terminal.
    qWarning("%s %s", what.c_str(), qUtf8Printable(detail));
}
