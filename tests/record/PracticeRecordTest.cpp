// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/PracticeRecord.h"
#include "record/RecordMigration.h"
#include "record/RecordSchema.h"
#include "support/TempAppDir.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks the SQLite record of answers against real files in a temporary folder: what is stored and
// read back, how older, newer, damaged, locked or unopenable files are met, and what the record
// then reports as trouble. Most tests write rows built here through PracticeRecord, then look at
// or alter the same file through Peek, a separate connection, and often open the record again to
// see how it copes. Scopes in the tests matter, since they decide when a record or a Peek lets go
// of the file.
AnswerRow SampleRow(int64_t problem, bool correct)
{
    AnswerRow row;
    row.player = "妈妈";
    row.playerSlot = 2;
    row.answeredAt = 1765000000123;
    row.problem = problem;
    row.operation = '-';
    row.kind = "2位数-2位数";
    row.first = 52;
    row.second = 48;
    row.stepMode = true;
    row.hintsOn = true;
    row.column = 0;
    row.expected = 4;
    // In the ones column 2 - 8 needs a borrow: 12 - 8 = 4 is right, while taking the digits the
    // other way round, 8 - 2 = 6, is the slip recorded as ForgotBorrow.
    row.given = correct ? 4 : 6;
    row.correct = correct;
    row.solved = false;
    row.seconds = 3.25;
    row.hintShown = true;
    row.mistake = correct ? Mistake::None : Mistake::ForgotBorrow;
    return row;
}

// A connection of the test's own to look into a record file, as the
// report or a second copy of the game would.
class Peek {
public:
    // The connection name is fixed, and Qt replaces a connection added under a name already in
    // use, so only one Peek may live at a time. The tests keep to this with inner scopes.
    explicit Peek(const std::string& path)
    {
        db_ = QSqlDatabase::addDatabase("QSQLITE", "peek");
        db_.setDatabaseName(QString::fromStdString(path));
        db_.open();
    }
    ~Peek()
    {
        db_.close();
        // Qt wants no QSqlDatabase handle left on a connection when it is removed, so the member
        // is emptied before removeDatabase.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase("peek");
    }
    QString Scalar(const QString& sql)
    {
        QSqlQuery query(db_);
        if (!query.exec(sql) || !query.next())
            return "<none>";
        return query.value(0).toString();
    }
    bool Exec(const QString& sql) { return QSqlQuery(db_).exec(sql); }
    // The reference is good only while this Peek lives.
    QSqlDatabase& Db() { return db_; }

private:
    QSqlDatabase db_;
};

class PracticeRecordTest : public ::testing::Test {
protected:
    std::string Path() const { return dir.File("Set", "Practice.db"); }
    // Lists plain files only, so a folder named Practice.db does not appear.
    QStringList SetFiles() const { return QDir(QString::fromStdString(dir.Path() + "Set")).entryList(QDir::Files); }

    // Being part of the fixture, it outlives the records and Peeks, which are locals of the test
    // bodies.
    TempAppDir dir;
};

} // namespace

TEST_F(PracticeRecordTest, aNewRecordHasTheSchemaVersionInWalMode)
{
    {
        PracticeRecord record(Path());
        ASSERT_TRUE(record.IsOpen());
        EXPECT_EQ(record.Trouble(), "");
    }
    Peek peek(Path());
    EXPECT_EQ(peek.Scalar("PRAGMA user_version").toInt(), kRecordSchemaVersion);
    // WAL mode is stored in the database file itself, so a fresh connection sees it after the
    // record has closed.
    EXPECT_EQ(peek.Scalar("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(peek.Scalar("SELECT count(*) FROM sqlite_master WHERE name IN ('answers', 'options', 'answers_by_player')"),
              "3");
}

TEST_F(PracticeRecordTest, rowsAreKeptWithEveryFieldAndReadBackPerPlayer)
{
    PracticeRecord record(Path());
    const AnswerRow wrong = SampleRow(7, false);
    const AnswerRow right = SampleRow(7, true);
    AnswerRow whole = SampleRow(8, true);
    whole.stepMode = false;
    whole.column = -1;
    whole.expected = whole.given = 4;
    AnswerRow otherPlayer = SampleRow(9, true);
    otherPlayer.playerSlot = 3; // the same name on another line is someone else
    for (const AnswerRow& row : {wrong, right, whole, otherPlayer})
        ASSERT_TRUE(record.Add(row));

    // Rows come back oldest first, and the slot must match as well as the name, which leaves out
    // otherPlayer. With a limit of 2 the oldest row, wrong, is the one dropped.
    EXPECT_EQ(record.RecentAnswers(2, "妈妈", 10), (std::vector<AnswerRow>{wrong, right, whole}));
    EXPECT_EQ(record.RecentAnswers(2, "妈妈", 2), (std::vector<AnswerRow>{right, whole}));
    EXPECT_EQ(record.RecentAnswers(2, "爸爸", 10), std::vector<AnswerRow>{});

    Peek peek(Path());
    // Only the wrong row has 6 as its given answer. Mistakes are stored as words, not as enum
    // numbers.
    EXPECT_EQ(peek.Scalar("SELECT mistake FROM answers WHERE given = 6"), "forgot_borrow");
    EXPECT_EQ(peek.Scalar("SELECT operation || kind FROM answers WHERE id = 1"), "-2位数-2位数");
    // Column -1, a whole answer, is stored as NULL; the comparison above shows that it is read
    // back as -1.
    EXPECT_EQ(peek.Scalar("SELECT count(*) FROM answers WHERE column_index IS NULL"), "1");
}

TEST_F(PracticeRecordTest, optionsAreReadAndLeaningIsOffUnlessSetToOne)
{
    PracticeRecord record(Path());
    EXPECT_FALSE(record.LeanPractice());
    ASSERT_TRUE(record.SetOption(kLeanPracticeOption, "1"));
    EXPECT_TRUE(record.LeanPractice());
    ASSERT_TRUE(record.SetOption(kLeanPracticeOption, "0"));
    EXPECT_FALSE(record.LeanPractice());
}

TEST_F(PracticeRecordTest, olderFilesAreBroughtUpToTheCurrentVersionAndKeepTheirRows)
{
    dir.WriteBytes("Set", "Practice.db", ""); // an empty file is version 0
    {
        PracticeRecord record(Path());
        ASSERT_TRUE(record.IsOpen());
        ASSERT_TRUE(record.Add(SampleRow(1, true)));
    }
    {
        Peek peek(Path());
        EXPECT_EQ(peek.Scalar("PRAGMA user_version").toInt(), kRecordSchemaVersion);
        // Bringing a current file up again changes nothing.
        EXPECT_FALSE(MigrateRecord(peek.Db()).isValid());
        EXPECT_EQ(peek.Scalar("SELECT count(*) FROM answers"), "1");
        // A file of a newer game is left at its version, read and never written.
        ASSERT_TRUE(peek.Exec("PRAGMA user_version = 5"));
    }
    {
        PracticeRecord record(Path());
        EXPECT_TRUE(record.IsReadOnly());
        EXPECT_FALSE(record.Trouble().empty());
        EXPECT_FALSE(record.Add(SampleRow(2, true)));
        EXPECT_FALSE(record.SetOption(kLeanPracticeOption, "1"));
        // Refusing writes doesn't stop reading: the row added before the version was raised is
        // still found.
        EXPECT_EQ(record.RecentAnswers(2, "妈妈", 10).size(), 1u);
    }
    Peek peek(Path());
    EXPECT_EQ(peek.Scalar("SELECT count(*) FROM answers"), "1");
    EXPECT_EQ(peek.Scalar("PRAGMA user_version"), "5");
}

// Made by another program without the key's uniqueness, the options table
// still holds one value a key: the switch turns off again.
TEST_F(PracticeRecordTest, anOptionsTableWithoutItsKeyStillTurnsTheSwitchOff)
{
    {
        // The table exists before the record first opens the file, so opening has to accept it as
        // it stands. The key is there twice, both times with "1".
        Peek peek(Path());
        ASSERT_TRUE(peek.Exec("CREATE TABLE options (key TEXT, value TEXT)"));
        ASSERT_TRUE(peek.Exec("INSERT INTO options VALUES ('lean_practice', '1'), ('lean_practice', '1')"));
    }
    PracticeRecord record(Path());
    EXPECT_TRUE(record.LeanPractice());
    // Both rows have to give way: if one "1" stayed behind, the switch could still read as on. The
    // count at the end shows a single row left.
    ASSERT_TRUE(record.SetOption(kLeanPracticeOption, "0"));
    EXPECT_FALSE(record.LeanPractice());
    ASSERT_TRUE(record.SetOption(kLeanPracticeOption, "1"));
    EXPECT_TRUE(record.LeanPractice());
    Peek peek(Path());
    EXPECT_EQ(peek.Scalar("SELECT count(*) FROM options"), "1");
}

TEST_F(PracticeRecordTest, rowsTheGameCouldNotHaveWrittenAreNeverReadBack)
{
    {
        PracticeRecord record(Path());
        ASSERT_TRUE(record.Add(SampleRow(1, false)));
        ASSERT_TRUE(record.Add(SampleRow(2, true)));
    }
    {
        Peek peek(Path());
        // A come-back of this problem would set a one-column problem with a four-digit answer.
        ASSERT_TRUE(peek.Exec("UPDATE answers SET second = -1000 WHERE problem = 1"));
    }
    PracticeRecord record(Path());
    const std::vector<AnswerRow> rows = record.RecentAnswers(2, "妈妈", 10);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].problem, 2);
    // The row left out is counted, not dropped silently.
    EXPECT_EQ(record.SkippedRows(), 1);
}

TEST_F(PracticeRecordTest, aFileThatIsNoDatabaseIsMovedAsideWithItsBytesAndANewOneStarted)
{
    // SQLite files begin with a fixed header text, which a run of x cannot match, so this is
    // recognised as no database on opening.
    const std::string garbage(5000, 'x');
    dir.WriteBytes("Set", "Practice.db", garbage);
    PracticeRecord record(Path());
    ASSERT_TRUE(record.IsOpen());
    // The record is open and usable, yet Trouble still names the file that was moved aside.
    EXPECT_NE(record.Trouble().find("Practice.db.corrupt-"), std::string::npos) << record.Trouble();
    EXPECT_TRUE(record.Add(SampleRow(1, true)));

    const QStringList aside = SetFiles().filter("Practice.db.corrupt-");
    ASSERT_EQ(aside.size(), 1) << SetFiles().join(' ').toStdString();
    EXPECT_EQ(dir.ReadBytes("Set", aside.front().toStdString()), garbage);
    // The new record keeps the word for the parents' report.
    EXPECT_EQ(record.Option(kMovedAsideOption), aside.front().toStdString());
}

TEST_F(PracticeRecordTest, aFileFoundBrokenWhilePlayingIsMovedAsideAndTheAnswerKeptInANewOne)
{
    {
        // The scope closes the record before the bytes are read. Closing the last connection
        // brings the WAL content into the main file; otherwise the rows could still be sitting
        // beside it.
        PracticeRecord record(Path());
        for (int problem = 1; problem <= 200; ++problem)
            ASSERT_TRUE(record.Add(SampleRow(problem, true)));
    }
    // Sound header and schema, broken tables: it opens, but an answer
    // cannot be added.
    std::string bytes = dir.ReadBytes("Set", "Practice.db");
    // Makes sure the 200 rows reach well past the first 4096 bytes, so that the overwriting below
    // really hits table pages.
    ASSERT_GT(bytes.size(), 8192u);
    std::fill(bytes.begin() + 4096, bytes.end(), '\xff');
    dir.WriteBytes("Set", "Practice.db", bytes);

    PracticeRecord record(Path());
    ASSERT_TRUE(record.IsOpen());
    ASSERT_EQ(record.Trouble(), ""); // not found broken on opening
    EXPECT_TRUE(record.Add(SampleRow(201, true)));
    EXPECT_NE(record.Trouble().find("Practice.db.corrupt-"), std::string::npos) << record.Trouble();
    // Only answer 201 is in the new record; the 200 earlier ones stay in the file moved aside.
    EXPECT_EQ(record.RecentAnswers(2, "妈妈", 10).size(), 1u);
    // Only digits and dashes may follow "corrupt-", so a companion file with an ending such as
    // -wal isn't counted.
    const QStringList aside = SetFiles().filter(QRegularExpression("^Practice\\.db\\.corrupt-[0-9-]+$"));
    ASSERT_EQ(aside.size(), 1) << SetFiles().join(' ').toStdString();
    EXPECT_EQ(dir.ReadBytes("Set", aside.front().toStdString()), bytes);
}

TEST_F(PracticeRecordTest, aRecordThatCannotBeOpenedKeepsNothingAndSaysSoOnce)
{
    // A folder where the file should be: no copy of SQLite opens it.
    QDir().mkpath(QString::fromStdString(Path()));
    PracticeRecord record(Path());
    EXPECT_FALSE(record.IsOpen());
    const std::string trouble = record.Trouble();
    EXPECT_NE(trouble, "");
    EXPECT_FALSE(record.Add(SampleRow(1, true)));
    EXPECT_FALSE(record.Add(SampleRow(2, false)));
    // A second lost answer leaves the message as it was.
    EXPECT_EQ(record.Trouble(), trouble);
    EXPECT_FALSE(record.LeanPractice());
    EXPECT_TRUE(record.RecentAnswers(0, "我", 10).empty());
    EXPECT_TRUE(SetFiles().filter("corrupt").isEmpty()); // nothing was moved aside
}

TEST_F(PracticeRecordTest, aRecordLockedByASecondCopyLosesTheAnswerWithoutWaitingAndSaysSoOnce)
{
    PracticeRecord record(Path());
    ASSERT_TRUE(record.Add(SampleRow(1, true)));
    {
        Peek secondCopy(Path());
        // Takes the write lock and holds it until the ROLLBACK, so the record's own inserts are
        // turned away meanwhile.
        ASSERT_TRUE(secondCopy.Exec("BEGIN EXCLUSIVE"));
        EXPECT_FALSE(record.Add(SampleRow(2, true)));
        const std::string trouble = record.Trouble();
        EXPECT_NE(trouble, "");
        EXPECT_FALSE(record.Add(SampleRow(3, true)));
        EXPECT_EQ(record.Trouble(), trouble);
        secondCopy.Exec("ROLLBACK");
    }
    // Once the other copy lets go, answers are kept again.
    EXPECT_TRUE(record.Add(SampleRow(4, true)));
    // Answers 1 and 4 are there. Those refused during the lock, 2 and 3, are lost for good and not
    // written later.
    EXPECT_EQ(record.RecentAnswers(2, "妈妈", 10).size(), 2u);
}
