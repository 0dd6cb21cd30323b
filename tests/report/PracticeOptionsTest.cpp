// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFixture.h"
#include "record/RecordOptions.h"
#include "record/RecordSchema.h"
#include "report/PracticeOptions.h"
#include "support/TempAppDir.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

// Checks the two parent switches, lean practice and fill screen, that are kept as options in the
// practice record. Each test gets its own temporary folder, puts a good, old, damaged or absent
// record there, then writes a switch and reads it back. Stored looks at the same file through a
// separate connection, so the tests see what reached the disk and not what the option functions
// remember.
class PracticeOptionsTest : public ::testing::Test {
protected:
    QString Path() const { return QString::fromStdString(dir.File("Set", "Practice.db")); }

    // What another reader sees: the stored text of one query's first value.
    QString Stored(const QString& sql) const
    {
        // The inner scope ends the query and the handle before removeDatabase, which Qt wants
        // called with no user of the connection left. A failed query leaves value null.
        QString value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(Path());
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                value = query.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        return value;
    }

    TempAppDir dir;
};

} // namespace

TEST_F(PracticeOptionsTest, theSwitchIsStoredAsOneOrZeroAndReadBack)
{
    { RecordFixture record(Path()); }
    EXPECT_FALSE(ReadLeanPractice(Path())); // off until a parent turns it on
    ASSERT_TRUE(WriteLeanPractice(Path(), true));
    EXPECT_TRUE(ReadLeanPractice(Path()));
    EXPECT_EQ(Stored("SELECT value FROM options WHERE key = 'lean_practice'"), "1");
    ASSERT_TRUE(WriteLeanPractice(Path(), false));
    EXPECT_FALSE(ReadLeanPractice(Path()));
    EXPECT_EQ(Stored("SELECT value FROM options WHERE key = 'lean_practice'"), "0");
    // Two writes leave one row, so the second replaced the value and did not add another.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM options"), "1");
}

TEST_F(PracticeOptionsTest, aRecordWithoutOptionsGetsTheTable)
{
    {
        // Runs the statement for the answers table alone, without the migration that RecordFixture
        // does, so the write under test has to bring the options table itself.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(Path());
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QString::fromUtf8(kCreateAnswers.data(), qsizetype(kCreateAnswers.size())));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    ASSERT_TRUE(WriteLeanPractice(Path(), true));
    EXPECT_TRUE(ReadLeanPractice(Path()));
}

TEST_F(PracticeOptionsTest, withoutARecordTheSwitchStartsAWholeOne)
{
    ASSERT_TRUE(WriteLeanPractice(Path(), true));
    EXPECT_TRUE(ReadLeanPractice(Path()));
    EXPECT_EQ(Stored("PRAGMA user_version"), QString::number(kRecordSchemaVersion));
    // Counting to 0 needs the answers table to exist; without it the query would fail and give no
    // text.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM answers"), "0");
}

TEST_F(PracticeOptionsTest, aRecordThatCannotBeWrittenKeepsTheSwitchOff)
{
    // SQLite creates a missing file but not a missing folder, so opening this path fails.
    const QString nowhere = QString::fromStdString(dir.File("NoSuchFolder", "Practice.db"));
    EXPECT_FALSE(WriteLeanPractice(nowhere, true));
    EXPECT_FALSE(ReadLeanPractice(nowhere));

    // A page of x has no SQLite header, so the file exists but is no database.
    dir.WriteBytes("Set", "Practice.db", std::string(4096, 'x'));
    EXPECT_FALSE(WriteLeanPractice(Path(), true));
    EXPECT_FALSE(ReadLeanPractice(Path()));
    EXPECT_EQ(dir.ReadBytes("Set", "Practice.db"), std::string(4096, 'x')); // a damaged record is left alone
}

TEST_F(PracticeOptionsTest, theScreenIsFilledUntilAParentTurnsItOffAndTheGameReadsTheChoice)
{
    { RecordFixture record(Path()); }
    EXPECT_TRUE(ReadFillScreen(Path()));
    // No row is stored yet, so the true above is the default of ReadFillScreen and not a saved
    // value.
    EXPECT_EQ(ReadRecordOption(Path().toStdString(), kFillScreenOption), std::nullopt);
    ASSERT_TRUE(WriteFillScreen(Path(), false));
    EXPECT_FALSE(ReadFillScreen(Path()));
    EXPECT_EQ(ReadRecordOption(Path().toStdString(), kFillScreenOption), "0");
    EXPECT_FALSE(ReadLeanPractice(Path())); // the other switch keeps its own value
    ASSERT_TRUE(WriteFillScreen(Path(), true));
    EXPECT_EQ(ReadRecordOption(Path().toStdString(), kFillScreenOption), "1");
    // A record that does not exist reads like an option that was never set.
    EXPECT_EQ(ReadRecordOption(dir.File("Set", "None.db"), kFillScreenOption), std::nullopt);
}
