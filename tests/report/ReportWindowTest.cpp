#include "RecordFixture.h"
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

class ReportWindowTest : public ::testing::Test {
protected:
    QString Path() const { return QString::fromStdString(dir.File("Set", "Practice.db")); }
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
    static bool Built(const QTabWidget* tabs, int index) { return !tabs->widget(index)->layout()->isEmpty(); }

    TempAppDir dir;
};

} // namespace

TEST_F(ReportWindowTest, aTabForEachPlayerBuiltWhenFirstShown)
{
    WriteRecord();
    ReportWindow window(Path(), {kMe, kBrother});
    QTabWidget* tabs = window.PlayerTabs();
    EXPECT_EQ(TabTexts(tabs), (QStringList{kMe, kBrother}));
    EXPECT_TRUE(Built(tabs, 0));
    EXPECT_FALSE(Built(tabs, 1));
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(Built(tabs, 1));

    // Each player's tab holds the overview and the 错题本 with its count.
    auto* pages = tabs->widget(0)->findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(TabTexts(pages), (QStringList{QString::fromUtf8("练习情况"), QString::fromUtf8("错题本（1）")}));
    const QList<QLabel*> labels = tabs->widget(0)->findChildren<QLabel*>();
    const bool examplesShown = std::any_of(labels.begin(), labels.end(), [](const QLabel* l) {
        return l->text().contains(QString::fromUtf8("35 + 48：写了 73"));
    });
    EXPECT_TRUE(examplesShown);
}

TEST_F(ReportWindowTest, withoutARecordTheWindowExplainsAndOffersNoExport)
{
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
        ReportWindow window(Path(), {kMe});
        EXPECT_FALSE(window.LeanSwitch()->isChecked());
        window.LeanSwitch()->click();
    }
    ReportWindow again(Path(), {kMe});
    EXPECT_TRUE(again.LeanSwitch()->isChecked());

    const QString nowhere = QString::fromStdString(dir.File("NoSuchFolder", "Practice.db"));
    ReportWindow unwritable(nowhere, {kMe});
    unwritable.LeanSwitch()->click();
    EXPECT_FALSE(unwritable.LeanSwitch()->isChecked());
    EXPECT_FALSE(unwritable.Notice()->isHidden());
    EXPECT_TRUE(unwritable.Notice()->text().contains(QString::fromUtf8("没能保存")));
}

TEST_F(ReportWindowTest, exportsSayWhereTheyWentOrWhyNot)
{
    WriteRecord();
    ReportWindow window(Path(), {kMe});
    const QString pdf = QString::fromStdString(dir.File("", "report.pdf"));
    window.ExportPdfTo(pdf);
    EXPECT_EQ(dir.ReadBytes("", "report.pdf").substr(0, 5), "%PDF-");
    EXPECT_TRUE(window.Notice()->text().contains(pdf));

    window.ExportCsvTo(QString::fromStdString(dir.File("", "record.csv")));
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
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* l) { return l->text() == trouble; }));
}
