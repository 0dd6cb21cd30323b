// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFixture.h"
#include "report/RecordCsv.h"
#include "support/TempAppDir.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// Checks the export of a practice record to a CSV file. The tests fill a record through
// RecordFixture, let it close, export it, and compare the bytes or the split lines of the result.
// They cover the quoting of single fields, the encoding and line ends, the Chinese wording of the
// columns, rows that other programs have altered, and the result code for each way the export can
// fail.
class RecordCsvTest : public ::testing::Test {
protected:
    QString Path() const { return QString::fromStdString(dir.File("Set", "Practice.db")); }
    QString Csv() const { return QString::fromStdString(dir.File("", "record.csv")); }
    TempAppDir dir;
};

} // namespace

TEST(CsvField, quotesOnlyWhatNeedsQuoting)
{
    // A comma, a quote or a line break puts the field in quotes, and a quote inside is doubled,
    // the usual CSV rule. Chinese text alone needs none.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {{"我", "我"}, {"a,b", "\"a,b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""}, {"two\nlines", "\"two\nlines\""}};
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(c.text), c.field);
}

TEST_F(RecordCsvTest, everyAnswerIsALineOfUtf8WithAByteOrderMark)
{
    {
        RecordFixture record(Path());
        const QDateTime at(QDate(2026, 3, 9), QTime(10, 0));
        // The comma in the name forces quoting. The wrong 59 is dated three seconds before the
        // right 45, and the right one takes 12 + 3 = 15 seconds.
        record.Whole(QString::fromUtf8("小明,二年级"), at, '-', 52, 7, QString::fromUtf8("2位数-1位数"), 12, true,
                     {{59, "wrong_operation"}});
        FixtureAnswer column;
        column.problem = 50;
        column.at = at.addSecs(60);
        column.first = 35;
        column.second = 48;
        column.stepMode = true;
        column.column = 1;
        column.expected = 8;
        column.given = 7;
        column.mistake = "forgot_carry";
        record.Add(column);
    }
    ASSERT_EQ(ExportRecordCsv(Path(), Csv()), CsvExport::Written);
    const std::string bytes = dir.ReadBytes("", "record.csv");
    // The mark is checked as raw bytes and cut off before decoding, so it cannot hide in the first
    // header name.
    ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    const QStringList lines = QString::fromUtf8(bytes.substr(3)).split("\r\n");
    ASSERT_EQ(lines.size(), 5); // header, three answers, and the empty rest after the last line end
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("玩家,名单里第几个,时间,第几道题")));
    // The slot is written counting from one, so slot 0 appears as 1. The first answer was at
    // 10:00:00 less 3 seconds, hence 09:59:57.
    EXPECT_TRUE(lines[0].contains(QString::fromUtf8("用时（秒；分步做时是这一位用的）")));
    EXPECT_EQ(lines[1], QString::fromUtf8("\"小明,二年级\",1,2026-03-09 09:59:57,1,减,2位数-1位数,52,7,整题,是,"
                                          "整题的得数,45,59,错,否,12.0,是,加减弄反了"));
    EXPECT_TRUE(lines[2].contains(QString::fromUtf8(",1,减,2位数-1位数,52,7,整题,是,整题的得数,45,45,对,是,15.0,是,")));
    // Another player, whose problems are numbered from 1 again.
    EXPECT_TRUE(lines[3].startsWith(QString::fromUtf8("我,1,")));
    // Problem 50 is this player's first, so it shows as 1. Column 1 is the tens: 3 + 4 plus the
    // carry from 5 + 8 makes 8, and 7 was written.
    EXPECT_TRUE(lines[3].contains(QString::fromUtf8(",1,加,2位数+2位数,35,48,分步（一位一位做）,是,十位,8,7,错,否,5.0,否,忘了进位")));
    EXPECT_TRUE(lines[4].isEmpty());
}

// Two players of one name, a name a spreadsheet would run as a formula, and
// texts stored in number columns by another program: every line keeps its
// columns, and a row the game could not have written is left out.
TEST_F(RecordCsvTest, everyFieldIsWrittenSafelyWhateverTheRecordHolds)
{
    {
        RecordFixture record(Path());
        const QDateTime at(QDate(2026, 3, 9), QTime(10, 0));
        record.Whole(QString::fromUtf8("我"), at, '+', 4, 1, QString::fromUtf8("1位数+1位数"), 3);
        // Slots apply to answers written from here on, so the same name now stands for a second
        // player.
        record.SetSlot(QString::fromUtf8("我"), 2);
        record.Whole(QString::fromUtf8("我"), at.addSecs(10), '+', 4, 2, QString::fromUtf8("1位数+1位数"), 3);
        record.Whole(QString::fromUtf8("=1+1\n"), at.addSecs(20), '+', 4, 3, QString::fromUtf8("1位数+1位数"), 3);
        // Written raw, these would add a column, break the line or open a quoted field. SQLite can
        // hold such text in a number column, which is how the rows come to exist.
        for (const char* given : {"4,1", "7\r\n3", "\""}) {
            const qint64 problem = record.Whole(QString::fromUtf8("我"), at.addSecs(30), '+', 4, 4,
                                                QString::fromUtf8("1位数+1位数"), 3);
            QSqlQuery edit(record.Database());
            edit.prepare(QStringLiteral("UPDATE answers SET given = ? WHERE problem = ?"));
            edit.addBindValue(QString::fromUtf8(given));
            edit.addBindValue(problem);
            ASSERT_TRUE(edit.exec());
        }
    }
    ASSERT_EQ(ExportRecordCsv(Path(), Csv()), CsvExport::Written);
    const QStringList lines = QString::fromUtf8(dir.ReadBytes("", "record.csv").substr(3)).split("\r\n");
    // Header, three good rows and the empty rest; the three edited rows are gone.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8("我,1,")));
    EXPECT_TRUE(lines[2].startsWith(QString::fromUtf8("我,3,")));
    // The apostrophe makes a spreadsheet take the name as text. The quotes are there for its line
    // break, a bare \n that the split on \r\n leaves whole.
    EXPECT_TRUE(lines[3].startsWith(QString::fromUtf8("\"'=1+1\n\",1,")));
    // Counting commas works because no field in these rows contains one.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(lines[i].count(','), lines[0].count(',')) << i;
}

TEST_F(RecordCsvTest, saysWhyNothingWasWritten)
{
    EXPECT_EQ(ExportRecordCsv(Path(), Csv()), CsvExport::NoRecord);
    { RecordFixture record(Path()); }
    const QString nowhere = QString::fromStdString(dir.File("NoSuchFolder", "record.csv"));
    // The record is good here, so the failure comes from the target folder, which does not exist.
    EXPECT_EQ(ExportRecordCsv(Path(), nowhere), CsvExport::WriteFailed);
    EXPECT_FALSE(QFile::exists(nowhere));
    dir.WriteBytes("Set", "Practice.db", std::string(4096, 'x'));
    EXPECT_EQ(ExportRecordCsv(Path(), Csv()), CsvExport::Unreadable);
    // Csv() was not written by the earlier calls either, so a file here would be a leftover of the
    // failed export.
    EXPECT_FALSE(QFile::exists(Csv()));
}
