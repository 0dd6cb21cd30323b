// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFixture.h"
#include "report/PracticeOptions.h"
#include "report/ReportWindow.h"
#include "support/TempAppDir.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

const QString kMe = QString::fromUtf8("我");
const QString kBrother = QString::fromUtf8("弟弟");

// Gives each test a temporary folder of its own and one database path inside it. A test that needs
// data writes it to that path first, and only then opens a ReportWindow there.
class ReportWindowTest : public ::testing::Test {
protected:
    QString Path() const { return QString::fromStdString(dir.File("Set", "Practice.db")); }
    // Stores two problems for kMe and none for kBrother. Only 35 + 48 carries a wrong answer, 73,
    // which is where the count in 错题本（1） comes from. The fixture is destroyed on return, before a
    // window opens the same path.
    void WriteRecord() const
    {
        RecordFixture record(Path());
        const QDateTime now = QDateTime::currentDateTime();
        record.Whole(kMe, now.addSecs(-600), '+', 35, 48, QString::fromUtf8("2位数+2位数"), 12, false,
                     {{73, "forgot_carry"}});
        record.Whole(kMe, now.addDays(-1), '+', 6, 7, QString::fromUtf8("1位数+1位数>10"), 5, true);
    }
    static QStringList TabTexts(const QTabWidget* tabs)
    {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts;
    }
    // Tells a filled page from one still waiting to be shown. Every tab's widget needs a layout
    // from the start, even an empty one, because layout() is dereferenced here.
    static bool Built(const QTabWidget* tabs, int index) { return !tabs->widget(index)->layout()->isEmpty(); }

    TempAppDir dir;
};

} // namespace

TEST_F(ReportWindowTest, aTabForEachPlayerBuiltWhenFirstShown)
{
    WriteRecord();
    // kBrother has no problems stored but still gets a tab: the tabs follow the names passed in,
    // in their order.
    ReportWindow window(Path(), {kMe, kBrother});
    QTabWidget* tabs = window.PlayerTabs();
    EXPECT_EQ(TabTexts(tabs), (QStringList{kMe, kBrother}));
    // The first tab is current as soon as the window exists, so its page is filled at once; the
    // second waits until it is selected.
    EXPECT_TRUE(Built(tabs, 0));
    EXPECT_FALSE(Built(tabs, 1));
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(Built(tabs, 1));

    // Each player's tab holds the overview and the 错题本 with its count.
    auto* pages = tabs->widget(0)->findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(TabTexts(pages), (QStringList{QString::fromUtf8("练习情况"), QString::fromUtf8("错题本（1）")}));
    const QList<QLabel*> labels = tabs->widget(0)->findChildren<QLabel*>();
    // Searches all labels under the page, so the test does not depend on where the example stands.
    // The 73 is 35 + 48 with the carry forgotten: 5 + 8 leaves 3, and 3 + 4 gives 7 where 8 is
    // right.
    const bool examplesShown = std::any_of(labels.begin(), labels.end(), [](const QLabel* l) {
        return l->text().contains(QString::fromUtf8("35 + 48：写了 73"));
    });
    EXPECT_TRUE(examplesShown);
}

TEST_F(ReportWindowTest, withoutARecordTheWindowExplainsAndOffersNoExport)
{
    // WriteRecord is left out on purpose: the window has to cope with a path where no practice was
    // stored.
    ReportWindow window(Path(), {kMe});
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    const bool explained = std::any_of(labels.begin(), labels.end(), [](const QLabel* l) {
        return l->text().startsWith(QString::fromUtf8("还没有练习记录"));
    });
    EXPECT_TRUE(explained);
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text().startsWith(QString::fromUtf8("导出")) || button->text().startsWith(QString::fromUtf8("打印")))
            EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
}

TEST_F(ReportWindowTest, theSwitchShowsWhatIsStoredAndSaysQuietlyWhenItCannotBeStored)
{
    WriteRecord();
    {
        // The first window is destroyed at the end of this block, so the checked state of the next
        // one can only come from what was stored.
        ReportWindow window(Path(), {kMe});
        EXPECT_FALSE(window.LeanSwitch()->isChecked());
        window.LeanSwitch()->click();
    }
    ReportWindow again(Path(), {kMe});
    EXPECT_TRUE(again.LeanSwitch()->isChecked());

    // The folder does not exist, so a database cannot be created at this path and storing the
    // switch fails.
    const QString nowhere = QString::fromStdString(dir.File("NoSuchFolder", "Practice.db"));
    ReportWindow unwritable(nowhere, {kMe});
    unwritable.LeanSwitch()->click();
    // click() turns the box on before the window tries to store it, so an unchecked box here means
    // the window turned it back.
    EXPECT_FALSE(unwritable.LeanSwitch()->isChecked());
    // The window is never shown, so isVisible() would be false whatever the notice does.
    // isHidden() tells whether the notice itself was hidden.
    EXPECT_FALSE(unwritable.Notice()->isHidden());
    EXPECT_TRUE(unwritable.Notice()->text().contains(QString::fromUtf8("没能保存")));
}

TEST_F(ReportWindowTest, exportsSayWhereTheyWentOrWhyNot)
{
    WriteRecord();
    ReportWindow window(Path(), {kMe});
    const QString pdf = QString::fromStdString(dir.File("", "report.pdf"));
    window.ExportPdfTo(pdf);
    // A PDF begins with these five bytes, followed by its version, so the check holds whatever the
    // page contains.
    EXPECT_EQ(dir.ReadBytes("", "report.pdf").substr(0, 5), "%PDF-");
    EXPECT_TRUE(window.Notice()->text().contains(pdf));

    window.ExportCsvTo(QString::fromStdString(dir.File("", "record.csv")));
    // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding of the
    // Chinese text.
    EXPECT_EQ(dir.ReadBytes("", "record.csv").substr(0, 3), "\xEF\xBB\xBF");

    const QString nowhere = QString::fromStdString(dir.File("NoSuchFolder", "report.pdf"));
    window.ExportPdfTo(nowhere);
    EXPECT_TRUE(window.Notice()->text().contains(QString::fromUtf8("没能写入")));
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST_F(ReportWindowTest, whatTheGameMetKeepingTheRecordIsShownAsItSaidIt)
{
    WriteRecord();
    const QString trouble = QString::fromUtf8("练习记录写不进去，这次做的题没有记下来；游戏照常进行。");
    ReportWindow window(Path(), {kMe}, nullptr, trouble);
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    // Compares for equality, not with contains(): the message must fill a label unchanged, with
    // nothing put before or after it.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* l) { return l->text() == trouble; }));
}

// Every kind of both operations, with long names: each shows in full on
// the page, and nothing reads "…".
TEST_F(ReportWindowTest, everyKindIsShownInFullHoweverMany)
{
    QStringList kinds;
    {
        RecordFixture record(Path());
        const QDateTime now = QDateTime::currentDateTime();
        // Even numbers add and odd ones subtract, ten kinds each, and the number in the name keeps
        // all twenty distinct. For example, 7 gives 2位数-2位数（第 7 种…）. Every fourth problem, always
        // an addition, also gets a wrong answer.
        for (int i = 0; i < 20; ++i) {
            const QChar operation = i % 2 == 0 ? '+' : '-';
            kinds << QString::fromUtf8("%1位数%2%3位数（第 %4 种，名字很长很长）").arg(i % 3 + 1).arg(operation).arg(i % 2 + 1).arg(i);
            record.Whole(kMe, now.addSecs(-60 * i), operation, 20 + i, 3, kinds.back(), 5, false,
                         i % 4 == 0 ? QList<QPair<int, QString>>{{1, "other"}} : QList<QPair<int, QString>>{});
        }
    }
    ReportWindow window(Path(), {kMe});
    window.resize(1024, 768);
    // Showing the window lays it out at the size just set, so the labels are read as they stand on
    // a real page.
    window.show();
    QStringList shown;
    for (const QLabel* label : window.PlayerTabs()->widget(0)->findChildren<QLabel*>()) {
        shown << label->text();
        EXPECT_FALSE(label->text().contains(QString::fromUtf8("…"))) << label->text().toStdString();
    }
    // The list is searched for whole strings, so a label has to hold exactly the name of the kind.
    for (const QString& kind : kinds)
        EXPECT_TRUE(shown.contains(kind)) << kind.toStdString();
}

TEST_F(ReportWindowTest, oddAndSharedNamesAreToldApartInTabsAndTitles)
{
    const QString empty = QStringLiteral(""); // not a null string, which SQL would store as NULL
    const QString longName = QString(60, QChar(0x6C49)); // 60 × 汉
    const QString emoji = QString::fromUtf8("小🐯");
    {
        RecordFixture record(Path());
        const QDateTime now = QDateTime::currentDateTime();
        // Slots 3 and 4 share the name kMe and differ only by slot. Each slot gets one problem, so
        // the counts of 1 below fail if problems are gathered by name alone, which would give both
        // players 2.
        for (int slot = 0; slot < 5; ++slot) {
            const QString name = QStringList{empty, longName, emoji, kMe, kMe}[slot];
            record.SetSlot(name, slot);
            record.Whole(name, now.addSecs(-60 * slot), '+', 2, 3, QString::fromUtf8("1位数+1位数"), 5);
        }
    }
    ReportWindow window(Path(), {empty, longName, emoji, kMe, kMe});
    const QStringList tabs = TabTexts(window.PlayerTabs());
    ASSERT_EQ(tabs.size(), 5);
    EXPECT_EQ(tabs[0], QString::fromUtf8("没有名字的玩家"));
    // The 60 characters are shortened on the tab, and the tool tip keeps the full name.
    EXPECT_LT(tabs[1].size(), 20);
    EXPECT_EQ(window.PlayerTabs()->tabToolTip(1), QString::fromUtf8("「%1」").arg(longName));
    EXPECT_EQ(tabs[2], emoji);
    EXPECT_NE(tabs[3], tabs[4]);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window.Data().players[i].problems, 1) << i;

    // A PDF of the page of the long name is written, its default file name kept short.
    window.PlayerTabs()->setCurrentIndex(1);
    const QString pdf = QString::fromStdString(dir.File("", "long.pdf"));
    window.ExportPdfTo(pdf);
    // QFile reports size 0 for a file that does not exist, so this also catches an export that
    // wrote nothing.
    EXPECT_GT(QFile(pdf).size(), 0);
}

TEST_F(ReportWindowTest, aRecordMovedAsideIsSaidUntilAParentHasSeenIt)
{
    WriteRecord();
    ASSERT_TRUE(WriteOptionText(Path(), QStringLiteral("moved_aside"), QStringLiteral("Practice.db.corrupt-1")));
    // Returns null when no such button exists, which is the expected result once the message was
    // seen. The return type is spelled out because the two returns differ in type.
    const auto seenButton = [](const ReportWindow& window) -> QPushButton* {
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->text() == QString::fromUtf8("知道了"))
                return button;
        return nullptr;
    };
    {
        // Opening and closing a window without a click must leave the message in place for the
        // next one.
        ReportWindow window(Path(), {kMe});
        ASSERT_NE(seenButton(window), nullptr);
    }
    {
        ReportWindow window(Path(), {kMe}); // still there until seen
        QPushButton* seen = seenButton(window);
        ASSERT_NE(seen, nullptr);
        seen->click();
    }
    // A new window is needed: a missing button here shows that the click was stored, not merely
    // that the old window hid it.
    ReportWindow window(Path(), {kMe});
    EXPECT_EQ(seenButton(window), nullptr);
}
