// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFixture.h"
#include "report/ReportData.h"
#include "support/TempAppDir.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <ostream>

// Checks how a practice record is turned into the pages of the parents' report. Each test writes
// answers through RecordFixture, closes it, loads the report against a fixed "now" and a list of
// ledger names, and looks at counts, trends, mistakes and the mistake book. Later tests damage,
// lock or alter the record and expect empty pages or skipped rows instead of a failure. PrintTo
// stands in QString's own global namespace, because that is where GoogleTest finds it when it
// prints a failed comparison.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

namespace {

const QString kMe = QString::fromUtf8("我");
const QString kBrother = QString::fromUtf8("弟弟");
const QString kDad = QString::fromUtf8("爸爸");
const QString kTwoByTwo = QString::fromUtf8("2位数+2位数");
const QString kOneByOne = QString::fromUtf8("1位数+1位数");
const QString kMinus = QString::fromUtf8("2位数-1位数");

// "Today" for every test: a Tuesday afternoon, local time.
const QDateTime kNow(QDate(2026, 3, 10), QTime(15, 0));

// Counted in calendar days from the date of kNow, so the hour never moves an answer to another
// day.
QDateTime DaysAgo(int days, int hour = 10)
{
    return QDateTime(kNow.date().addDays(-days), QTime(hour, 0));
}

class ReportDataTest : public ::testing::Test {
protected:
    QString Path() const { return QString::fromStdString(dir.File("Set", "Practice.db")); }
    // A name's place in the ledger is its slot: by default kMe has 0, kBrother 1 and kDad 2.
    ReportData Load(const QStringList& ledger = {kMe, kBrother, kDad}) const
    {
        return LoadReportData(Path(), ledger, kNow);
    }
    // Returns a reference into data, so data must outlive it; tests that pass a temporary copy the
    // page in the same statement. Of two pages with one name it finds the first.
    static const PlayerReport& Page(const ReportData& data, const QString& player)
    {
        for (const PlayerReport& page : data.players)
            if (page.player == player)
                return page;
        throw std::runtime_error("no page");
    }

    TempAppDir dir;
};

// The child: a step-by-step sum with a forgotten carry today, a whole sum
// with the hint yesterday, a subtraction done as an addition three days ago,
// a sum twenty days ago, and a problem left unsolved after being off by one.
void WriteChildsWeek(RecordFixture& record)
{
    FixtureAnswer column;
    // Numbers set by hand start at 100, far from those Whole hands out from 1, so the two do not
    // merge into one problem.
    column.problem = 100;
    column.kind = kTwoByTwo;
    column.first = 35;
    column.second = 48;
    column.stepMode = true;
    // 35 + 48 by columns: the ones give 13, the tens 3 + 4 + 1 = 8. The 7 leaves out the carry,
    // and solved is set on the final answer alone.
    const struct {
        int column, expected, given;
        bool solved;
        const char* mistake;
        int minute;
    } steps[] = {{0, 13, 13, false, "", 0}, {1, 8, 7, false, "forgot_carry", 1}, {1, 8, 8, true, "", 2}};
    for (const auto& s : steps) {
        column.column = s.column;
        column.expected = s.expected;
        column.given = s.given;
        column.solved = s.solved;
        column.mistake = QString::fromUtf8(s.mistake);
        column.at = QDateTime(kNow.date(), QTime(9, s.minute, 0));
        column.seconds = s.minute == 0 ? 20 : 5;
        record.Add(column);
    }
    record.Whole(kMe, DaysAgo(1), '+', 12, 5, kOneByOne, 8, true);
    // 59 is 52 + 7, while the right answer is 45.
    record.Whole(kMe, DaysAgo(3), '-', 52, 7, kMinus, 30, false, {{59, "wrong_operation"}});
    // Twenty days back is outside the two-week chart but still counts in the totals.
    record.Whole(kMe, DaysAgo(20), '+', 3, 4, kOneByOne, 4);

    FixtureAnswer unsolved;
    unsolved.problem = 200;
    unsolved.kind = kTwoByTwo;
    unsolved.first = 21;
    unsolved.second = 33;
    unsolved.expected = 54;
    unsolved.given = 55;
    unsolved.mistake = "off_by_one";
    // Two hours after the column sum, so this is the newest mistake in the record.
    unsolved.at = QDateTime(kNow.date(), QTime(11, 0));
    record.Add(unsolved);
}

} // namespace

TEST_F(ReportDataTest, countsProblemsNotAnswersAndRightFirstTimeOnlyWithoutAWrongAnswer)
{
    {
        RecordFixture record(Path());
        WriteChildsWeek(record);
    }
    const ReportData data = Load();
    ASSERT_EQ(data.state, ReportData::State::Ready);
    const PlayerReport& me = Page(data, kMe);
    // The column sum has three answers and 52 - 7 has two, yet each is one problem. 21 + 33 is the
    // one not solved.
    EXPECT_EQ(me.problems, 5);
    EXPECT_EQ(me.solved, 4);
    EXPECT_EQ(me.rightFirstTime, 2); // 12 + 5 and 3 + 4
    // The 7 for the tens, 59 and 55.
    EXPECT_EQ(me.wrongAnswers, 3);

    ASSERT_EQ(me.kinds.size(), 3);
    EXPECT_EQ(me.kinds[0].problems, 2); // the most practised kinds first
    EXPECT_EQ(me.kinds[1].problems, 2);
    EXPECT_EQ(me.kinds[2].kind, kMinus);
    // Two kinds tie at two problems and their order is not fixed here, so the loop looks them up
    // by name.
    for (const KindScore& k : me.kinds) {
        if (k.kind == kOneByOne)
            EXPECT_EQ(k.rightFirstTime, 2);
        else
            EXPECT_EQ(k.rightFirstTime, 0) << k.kind.toStdString();
    }
}

TEST_F(ReportDataTest, solvedProblemsFallOnTheirDayInTheLastTwoWeeksEndingToday)
{
    {
        RecordFixture record(Path());
        WriteChildsWeek(record);
        // The window includes today, so with today the 10th of March it opens on the 25th of
        // February, 13 days back.
        record.Whole(kMe, DaysAgo(13), '+', 1, 1, kOneByOne, 3); // the first of the fourteen days
        record.Whole(kMe, DaysAgo(14), '+', 1, 2, kOneByOne, 3); // one day too old
    }
    const PlayerReport me = Page(Load(), kMe);
    ASSERT_EQ(me.lastTwoWeeks.size(), 14);
    EXPECT_EQ(me.lastTwoWeeks.front().day, kNow.date().addDays(-13));
    EXPECT_EQ(me.lastTwoWeeks.back().day, kNow.date());
    QVector<int> solved;
    for (const DayCount& d : me.lastTwoWeeks)
        solved.push_back(d.solved);
    // today 35 + 48 (the unsolved one does not count), yesterday, three days ago
    EXPECT_EQ(solved, (QVector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1}));
}

TEST_F(ReportDataTest, theThreeMostFrequentMistakesComeWithTheirNewestExample)
{
    {
        RecordFixture record(Path());
        WriteChildsWeek(record);
        // With the 7 from today this makes three forgotten carries: 32 for 42 and 28 for 38 are
        // each ten short.
        record.Whole(kMe, DaysAgo(2), '+', 27, 15, kTwoByTwo, 9, false, {{32, "forgot_carry"}});
        record.Whole(kMe, DaysAgo(8), '+', 19, 19, kTwoByTwo, 9, false, {{28, "forgot_carry"}});
        // One problem with two different mistakes adds one to each of them: 46 is 40 + 6, and 35
        // is one more than 34.
        record.Whole(kMe, DaysAgo(5), '-', 40, 6, kMinus, 9, false, {{46, "wrong_operation"}, {35, "off_by_one"}});
        // A single swapped 71 for 17 is the fourth sort of mistake and must drop out of the top
        // three.
        record.Whole(kMe, DaysAgo(6), '+', 14, 3, kOneByOne, 9, false, {{71, "digits_swapped"}});
    }
    const PlayerReport me = Page(Load(), kMe);
    ASSERT_EQ(me.topMistakes.size(), 3);
    EXPECT_EQ(me.topMistakes[0].mistake, Mistake::ForgotCarry);
    EXPECT_EQ(me.topMistakes[0].count, 3);
    // The example comes from today's answer, not from the two older carries, and names the column
    // because the problem was done in steps.
    EXPECT_EQ(me.topMistakes[0].example, QString::fromUtf8("35 + 48：十位写了 7"));
    // Two each: the one made last (today) goes first.
    EXPECT_EQ(me.topMistakes[1].mistake, Mistake::OffByOne);
    EXPECT_EQ(me.topMistakes[1].count, 2);
    EXPECT_EQ(me.topMistakes[1].example, QString::fromUtf8("21 + 33：写了 55"));
    // Also two, but its newest is three days old, against today for the one above.
    EXPECT_EQ(me.topMistakes[2].mistake, Mistake::WrongOperation);
    EXPECT_EQ(me.topMistakes[2].example, QString::fromUtf8("52 - 7：写了 59"));
}

TEST_F(ReportDataTest, unnamedOrUnknownMistakesCountTogetherAsOther)
{
    {
        RecordFixture record(Path());
        // One mistake has no key and the other a key this report does not know; both land in one
        // entry, so its count is 2.
        record.Whole(kMe, DaysAgo(1), '+', 20, 30, kTwoByTwo, 5, false, {{1, ""}, {2, "from_a_newer_game"}});
    }
    const PlayerReport me = Page(Load(), kMe);
    ASSERT_EQ(me.topMistakes.size(), 1);
    EXPECT_EQ(me.topMistakes[0].mistake, Mistake::Other);
    EXPECT_EQ(me.topMistakes[0].count, 2);
}

TEST_F(ReportDataTest, timePerProblemIsTheDaysMiddleValueFromShowingToSolving)
{
    {
        RecordFixture record(Path());
        record.Whole(kMe, DaysAgo(2, 9), '+', 1, 1, kOneByOne, 10);
        record.Whole(kMe, DaysAgo(2, 10), '+', 1, 2, kOneByOne, 90); // a long pause does not pull the day up
        // The right answer's time already runs from the showing of the problem, so the wrong try's
        // own 14 seconds must not be added again.
        record.Whole(kMe, DaysAgo(2, 11), '+', 1, 3, kOneByOne, 14, false, {{5, "off_by_one"}}); // 14 + 3 s
        record.Whole(kMe, DaysAgo(40), '+', 1, 4, kOneByOne, 10); // older than thirty days
    }
    const PlayerReport me = Page(Load(), kMe);
    // The problem from forty days ago would make a second entry if the trend reached that far.
    ASSERT_EQ(me.timeTrend.size(), 1);
    EXPECT_EQ(me.timeTrend[0].day, kNow.date().addDays(-2));
    // The times are 10, 17 and 90, whose middle is 17; their mean would be 39.
    EXPECT_DOUBLE_EQ(me.timeTrend[0].secondsPerProblem, 17.0);
}

TEST_F(ReportDataTest, hintUseCountsSolvedProblemsWithHintsOn)
{
    {
        RecordFixture record(Path());
        WriteChildsWeek(record);
        FixtureAnswer hintsOff;
        hintsOff.problem = 300;
        // A solved problem that must stay out of the count because the hint was not on offer.
        hintsOff.hintsOn = false;
        hintsOff.first = 2;
        hintsOff.second = 2;
        hintsOff.expected = hintsOff.given = 4;
        hintsOff.solved = true;
        hintsOff.at = DaysAgo(1);
        record.Add(hintsOff);
    }
    const PlayerReport me = Page(Load(), kMe);
    // The four solved ones of the week. The unsolved 21 + 33 had hints on but is left out.
    EXPECT_EQ(me.problemsWithHintsOn, 4);
    // The hint was shown for 12 + 5 alone.
    EXPECT_EQ(me.problemsWithHintShown, 1);
}

TEST_F(ReportDataTest, theMistakeBookListsProblemsNewestFirstWithTheirWrongColumns)
{
    {
        RecordFixture record(Path());
        WriteChildsWeek(record);
    }
    const PlayerReport me = Page(Load(), kMe);
    // Problems are listed once each, and 12 + 5 and 3 + 4 never had a wrong answer.
    EXPECT_EQ(me.mistakeBookTotal, 3);
    ASSERT_EQ(me.mistakeBook.size(), 3);
    const WrongProblem& newest = me.mistakeBook[0];
    EXPECT_EQ(newest.first, 21); // today 11:00, never solved
    EXPECT_EQ(me.mistakeBook[1].first, 35);
    // The column sum has three answers in the record; its page in the book keeps just the wrong
    // one.
    ASSERT_EQ(me.mistakeBook[1].answers.size(), 1);
    EXPECT_EQ(me.mistakeBook[1].answers[0].column, 1);
    EXPECT_EQ(me.mistakeBook[1].answers[0].given, 7);
    EXPECT_EQ(me.mistakeBook[1].answers[0].expected, 8);
    EXPECT_EQ(me.mistakeBook[1].answers[0].mistake, Mistake::ForgotCarry);
    const WrongProblem& oldest = me.mistakeBook[2];
    EXPECT_EQ(oldest.operation, QChar('-'));
    // A column of -1 marks an answer to the whole problem, here the 59.
    EXPECT_EQ(oldest.answers[0].column, -1);
    EXPECT_EQ(oldest.answers[0].mistake, Mistake::WrongOperation);
}

TEST_F(ReportDataTest, theMistakeBookKeepsTheNewestProblemsAndCountsThemAll)
{
    // Ten more than the book holds, so exactly ten must be cut from the old end.
    const int many = kMistakeBookSize + 10;
    {
        RecordFixture record(Path());
        record.Begin();
        for (int i = 0; i < many; ++i)
            record.Whole(kMe, DaysAgo(1).addSecs(60 * i), '+', 10 + i, 1, kTwoByTwo, 5, false, {{0, "other"}});
        record.Commit();
    }
    const PlayerReport me = Page(Load(), kMe);
    EXPECT_EQ(me.mistakeBookTotal, many);
    ASSERT_EQ(me.mistakeBook.size(), kMistakeBookSize);
    EXPECT_EQ(me.mistakeBook.front().first, 10 + many - 1);
    // Problems 0 to 9 are cut, so the oldest kept has i = 10 and a first operand of 20.
    EXPECT_EQ(me.mistakeBook.back().first, 10 + many - kMistakeBookSize);
}

TEST_F(ReportDataTest, everyLedgerPlayerHasAPageAndRecordOnlyNamesFollowThem)
{
    {
        RecordFixture record(Path());
        WriteChildsWeek(record);
        // This name is not in the ledger and its slot stays 0, the same as kMe's, so name and slot
        // together must tell the players apart.
        record.Whole(QString::fromUtf8("小明"), DaysAgo(1), '+', 1, 1, kOneByOne, 3);
        // Without it the answer would carry slot 0 and would not match the brother's line in the
        // ledger.
        record.SetSlot(kBrother, 1);
        record.Whole(kBrother, DaysAgo(1), '+', 2, 2, kOneByOne, 3);
    }
    const ReportData data = Load();
    ASSERT_EQ(data.players.size(), 4);
    EXPECT_EQ(data.players[0].player, kMe);
    EXPECT_EQ(data.players[1].player, kBrother);
    EXPECT_EQ(data.players[1].solved, 1);
    const PlayerReport& dad = data.players[2];
    EXPECT_EQ(dad.player, kDad);
    EXPECT_TRUE(dad.inLedger);
    EXPECT_EQ(dad.problems, 0);
    // A player without answers still gets a chart of fourteen days, with nothing solved in them.
    EXPECT_EQ(dad.lastTwoWeeks.size(), 14);
    EXPECT_TRUE(dad.kinds.isEmpty() && dad.topMistakes.isEmpty() && dad.mistakeBook.isEmpty());
    EXPECT_EQ(data.players[3].player, QString::fromUtf8("小明"));
    EXPECT_FALSE(data.players[3].inLedger);
}

TEST_F(ReportDataTest, aMissingRecordGivesEmptyPagesAndIsNotCreated)
{
    const ReportData data = Load();
    EXPECT_EQ(data.state, ReportData::State::NoRecord);
    ASSERT_EQ(data.players.size(), 3);
    EXPECT_EQ(data.players[0].problems, 0);
    // SQLite by default creates a file it is asked to open, so loading must take care not to leave
    // an empty record behind.
    EXPECT_FALSE(QFile::exists(Path()));
}

TEST_F(ReportDataTest, aRecordThatCannotBeReadGivesEmptyPages)
{
    {
        RecordFixture record(Path());
        record.Begin();
        // Two hundred rows spread the table over many pages, so cutting the file to a third surely
        // loses some of them.
        for (int i = 0; i < 200; ++i)
            record.Whole(kMe, DaysAgo(1).addSecs(i), '+', i, 1, kTwoByTwo, 5);
        record.Commit();
    }
    // Read after the fixture has closed, when the log has been folded into the main file and the
    // bytes are complete.
    const std::string whole = dir.ReadBytes("Set", "Practice.db");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not a database", std::string(4096, 'x')},
        {"a database without the answers table", std::string()},
        {"a database cut short", whole.substr(0, whole.size() / 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A log left beside the record belongs to the old contents and could be applied to the new
        // bytes, so it goes too.
        for (const char* extra : {"", "-wal", "-shm"})
            QFile::remove(Path() + extra);
        dir.WriteBytes("Set", "Practice.db", c.bytes);
        const ReportData data = Load();
        EXPECT_EQ(data.state, ReportData::State::Unreadable);
        EXPECT_EQ(data.players.size(), 3);
    }
}

TEST_F(ReportDataTest, aRecordLockedByAnotherProgramGivesEmptyPages)
{
    {
        RecordFixture record(Path());
        WriteChildsWeek(record);
    }
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(Path());
        ASSERT_TRUE(holder.open());
        QSqlQuery lock(holder);
        // With write-ahead logging an exclusive transaction still lets others read; the exclusive
        // locking mode shuts them out as well. It has to be set before the transaction begins.
        ASSERT_TRUE(lock.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")));
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        const ReportData data = Load();
        EXPECT_EQ(data.state, ReportData::State::Unreadable);
        EXPECT_EQ(data.players.size(), 3);
        lock.exec(QStringLiteral("ROLLBACK"));
    }
    // The holder left its scope above, which closes the connection and gives up the lock; ROLLBACK
    // alone does not in this mode.
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    EXPECT_EQ(Load().state, ReportData::State::Ready); // readable again once let go
}

TEST_F(ReportDataTest, twoLinesOfOneNameAreTwoPlayers)
{
    {
        RecordFixture record(Path());
        record.Whole(kMe, DaysAgo(1), '+', 1, 1, kOneByOne, 3);
        record.Whole(kMe, DaysAgo(1), '+', 1, 2, kOneByOne, 3, false, {{4, "off_by_one"}});
        // The first two answers keep slot 0; this moves the next to slot 2, the ledger's third
        // line.
        record.SetSlot(kMe, 2);
        record.Whole(kMe, DaysAgo(1), '+', 2, 2, kOneByOne, 3);
    }
    const ReportData data = Load({kMe, kBrother, kMe});
    ASSERT_EQ(data.players.size(), 3);
    // Pages are taken by position because Page would return the first one for both.
    const PlayerReport& first = data.players[0];
    const PlayerReport& third = data.players[2];
    EXPECT_EQ(first.slot, 0);
    EXPECT_EQ(first.problems, 2);
    EXPECT_EQ(first.wrongAnswers, 1);
    EXPECT_EQ(third.slot, 2);
    EXPECT_EQ(third.problems, 1);
    EXPECT_EQ(third.wrongAnswers, 0);
    // Sharing is told for both lines of the name, while the brother between them stays unmarked.
    EXPECT_TRUE(first.sharedName && third.sharedName);
    EXPECT_FALSE(data.players[1].sharedName);
}

// Rows the game could not have written, each made from a good one by a
// change another program might make: every one is left out and counted.
TEST_F(ReportDataTest, rowsTheGameCouldNotHaveWrittenAreLeftOutAndCounted)
{
    // Each change is applied to a right, whole answer for 3 + 4 = 7. Some break one value alone;
    // others leave values that agree with each other but not with the problem, like 8 expected and
    // 8 given. Column 2 would be the hundreds, which this problem does not have.
    const struct {
        const char* what;
        const char* change;
    } cases[] = {
        {"an operand below zero", "second = -1000"},
        {"an operand of four digits", "first = 5000"},
        {"a huge operand", "first = 9223372036854775807"},
        {"a text in a number column", "given = '4,1'"},
        {"a fraction in a number column", "given = 4.5"},
        {"a whole answer that is not the sum", "expected = 8, given = 8"},
        {"right but not the answer", "correct = 1, given = 9"},
        {"a column beyond the problem", "step_mode = 1, column_index = 2"},
        {"a whole answer with a column", "column_index = 0"},
        {"an unknown operation", "operation = '*'"},
        {"a negative time", "seconds = -1"},
        {"a huge time", "seconds = 1e300"},
        {"a date past the year 9999", "answered_at = 9223372036854775807"},
        {"a flag of 2", "hints_on = 2"},
        {"an empty kind", "kind = ''"},
        {"a line of Money.dat below zero", "player_slot = -1"},
        {"a right answer with a mistake", "mistake = 'forgot_carry'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one path, so the record and its log are removed first; otherwise rows of
        // the case before would be counted again.
        for (const char* extra : {"", "-wal", "-shm"})
            QFile::remove(Path() + extra);
        {
            RecordFixture record(Path());
            record.Whole(kMe, DaysAgo(1), '+', 12, 5, kOneByOne, 8);
            // The returned number lets the change hit this row and leave 12 + 5 as it was.
            const qint64 changed = record.Whole(kMe, DaysAgo(1, 11), '+', 3, 4, kOneByOne, 8);
            QSqlQuery edit(record.Database());
            ASSERT_TRUE(edit.exec(QStringLiteral("UPDATE answers SET %1 WHERE problem = %2")
                                      .arg(QString::fromUtf8(c.change))
                                      .arg(changed)));
        }
        const ReportData data = Load();
        EXPECT_EQ(data.state, ReportData::State::Ready);
        EXPECT_EQ(data.skippedRows, 1);
        // Only 12 + 5 is left: the bad row counts neither as practised nor as solved.
        EXPECT_EQ(data.players[0].problems, 1);
        EXPECT_EQ(data.players[0].solved, 1);
    }
}

TEST_F(ReportDataTest, aRecordOfANewerFormatIsReadAndSaidToBe)
{
    {
        RecordFixture record(Path());
        WriteChildsWeek(record);
        // Changes just the version number; the tables stay as they were, so the rows can still be
        // read.
        QSqlQuery(record.Database()).exec(QStringLiteral("PRAGMA user_version = 99"));
    }
    const ReportData data = Load();
    EXPECT_EQ(data.state, ReportData::State::Ready);
    EXPECT_TRUE(data.newerFormat);
    // The same five problems as under the known version, so the newer number costs no rows.
    EXPECT_EQ(Page(data, kMe).problems, 5);
}

TEST_F(ReportDataTest, anUnfinishedProblemShowsOnlyTheColumnsAnsweredRight)
{
    {
        RecordFixture record(Path());
        FixtureAnswer a;
        a.problem = 7;
        a.first = 99;
        a.second = 82;
        a.stepMode = true;
        a.at = DaysAgo(1);
        a.column = 0;
        // 9 + 2 is 11, written with both digits. The tens are then 9 + 8 + 1 = 18, and 81 swaps
        // its digits.
        a.expected = a.given = 11; // the ones, right
        record.Add(a);
        a.column = 1;
        a.expected = 18;
        a.given = 81; // the tens, wrong, and left there
        a.mistake = "digits_swapped";
        a.at = a.at.addSecs(5);
        record.Add(a);
    }
    const PlayerReport me = Page(Load(), kMe);
    ASSERT_EQ(me.mistakeBook.size(), 1);
    const WrongProblem& p = me.mistakeBook[0];
    EXPECT_FALSE(p.solved);
    EXPECT_TRUE(p.stepMode);
    // The report may show the ones as worked out, but the tens were never answered right and stay
    // out.
    EXPECT_EQ(p.rightColumns, QVector<int>{0});
    ASSERT_EQ(p.answers.size(), 1);
    EXPECT_EQ(p.answers[0].given, 81);
    EXPECT_EQ(me.problems, 1);
    // A solved column is not a solved problem; without a final right answer it stays open.
    EXPECT_EQ(me.solved, 0);
}
