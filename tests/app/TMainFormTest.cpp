// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "algo/TEngineBase.h"
#include "animation/TAnimation.h"
#include "app/ParentReport.h"
#include "app/TMainForm.h"
#include "app/UiPictures.h"
#include "platform/ErrorBox.h"
#include "platform/Random.h"
#include "platform/Ticks.h"
#include "platform/WebLink.h"
#include "record/PracticeRecord.h"
#include "settings/TSetForm.h"
#include "sound/TSound.h"
#include "support/TempAppDir.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Drives the real main window in-process: a temporary AppDir with known
// settings, clicks on its buttons, and the files it writes.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No audio device: the clips keep time on the tick counter, which the
        // tests move, on any machine.
        qputenv("ALSOFT_DRIVERS", "no-such-backend");
        dir.CopyGameData();
        SetErrorBoxSinkForTest([this](const std::string& m) { errors.push_back(m); });
        SetWebOpenerForTest([this](const std::string& a) { opened.push_back(a); });
        Rng::SeedForTest(11);
    }
    void TearDown() override
    {
        form.reset();
        SetErrorBoxSinkForTest({});
        SetWebOpenerForTest({});
        Rng::ResetForTest();
        Ticks::ResetForTest();
    }

    void Settings(bool multiStep, const char* kind, const char* alg = "Alg=0,")
    {
        dir.WriteLines("Set", "Basic.dat", {"Children=0", alg, multiStep ? "Hint=1" : "Hint=0",
                                            multiStep ? "MultiStep=1" : "MultiStep=0"});
        dir.WriteLines("Set", "AddSet.Dat", {Gbk(kind)});
        dir.WriteLines("Set", "DecSet.Dat", {Gbk("2位数-1位数")});
    }
    void Ledger(const Lines& lines) { dir.WriteLines("Set", "Money.dat", lines); }

    void Start()
    {
        form = std::make_unique<TMainForm>();
        form->show();
        Pump(50);
    }
    static void Pump(int ms)
    {
        QElapsedTimer t;
        t.start();
        do
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        while (t.elapsed() < ms);
    }
    template <typename T = QToolButton>
    T* Control(const char* name) const
    {
        T* control = form->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void Type(const QString& digits)
    {
        for (const QChar d : digits)
            QTest::mouseClick(Control(qPrintable("NumberButton" + QString(d))), Qt::LeftButton);
    }
    void Submit() { QTest::mouseClick(Control("SpeedButton12"), Qt::LeftButton); }
    QString Answer() const { return Control<QLabel>("AnswerLabel")->text(); }
    TEngineBase& Engine() const { return dynamic_cast<TEngineBase&>(*form->GameState()->CurrentEngine); }
    std::string Money() const { return dir.ReadBytes("Set", "Money.dat"); }

    TempAppDir dir;
    std::unique_ptr<TMainForm> form;
    std::vector<std::string> errors;
    std::vector<std::string> opened;
};

} // namespace

TEST_F(MainFormTest, aSolvedProblemPaysItsRewardWithTheCarryAndIsReplacedAfterTheReactions)
{
    Settings(false, "1位数+1位数>10(1硬币)"); // whole answers, no hints: 1 + 1 + 1 coins
    Ledger({Gbk("我=2,98"), Gbk("弟弟=0,0"), Gbk("爸爸=0,0"), Gbk("姐姐=0,0")});
    Start();
    ASSERT_TRUE(errors.empty()) << errors.front();
    const rItem first = Engine().GetItem();
    Type(QString::number(first.First + first.Second));
    Submit();
    EXPECT_TRUE(Engine().IsSolved());
    EXPECT_EQ(Money(), Gbk("我=3,1\r\n弟弟=0,0\r\n爸爸=0,0\r\n姐姐=0,0\r\n"));
    EXPECT_EQ(Control<QLabel>("MoneyLabel1")->text(), "3个");
    EXPECT_EQ(Control<QLabel>("MoneyLabel2")->text(), "1个");

    // While solved, digits and submits are ignored; the eraser still works.
    Type("12");
    EXPECT_EQ(Answer(), "");
    Control<QLabel>("AnswerLabel")->setText("45");
    QTest::mouseClick(Control("BackNumberButton"), Qt::LeftButton);
    EXPECT_EQ(Answer(), "4");
    Submit();
    EXPECT_EQ(Answer(), "4");

    // Once the reactions are over, a frame sets the next problem.
    QElapsedTimer waited;
    waited.start();
    while (form->GameState()->CurrentEngine->IsSolved() && waited.elapsed() < 8000)
        Pump(50);
    EXPECT_FALSE(form->GameState()->CurrentEngine->IsSolved());
}

TEST_F(MainFormTest, aWrongAnswerCostsACoinOnlyFromFiveBigCoinsButAlwaysSaves)
{
    Settings(false, "2位数+1位数");
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"我=5,0", "我=4,99"}, {"我=3,007", "我=3,7"}};
    for (const auto& c : cases) {
        Ledger({Gbk(c.before), Gbk("弟弟=0,0"), Gbk("爸爸=0,0"), Gbk("姐姐=0,0")});
        Start();
        Type("1000"); // no two-digit plus one-digit sum
        Submit();
        EXPECT_EQ(Answer(), "");
        EXPECT_FALSE(Engine().IsSolved());
        EXPECT_EQ(Money(), Gbk(c.after) + Gbk("\r\n弟弟=0,0\r\n爸爸=0,0\r\n姐姐=0,0\r\n"));
    }
}

TEST_F(MainFormTest, aRightColumnThatIsNotTheLastMovesOnWithoutPaying)
{
    Settings(true, "2位数+1位数");
    Ledger({Gbk("我=0,50"), Gbk("弟弟=0,0"), Gbk("爸爸=0,0"), Gbk("姐姐=0,0")});
    Start();
    const std::string before = Money();
    const rItem item = Engine().GetItem();
    Type(QString::number(item.First % 10 + item.Second)); // the ones column with its carry
    Submit();
    EXPECT_EQ(Engine().GetCurrentColumn(), 1);
    EXPECT_FALSE(Engine().IsSolved());
    EXPECT_EQ(Money(), before);
}

TEST_F(MainFormTest, everySubmittedAnswerGoesToThePracticeRecord)
{
    Settings(false, "2位数+1位数");
    Ledger({Gbk("我=0,0"), Gbk("弟弟=0,0"), Gbk("爸爸=0,0"), Gbk("姐姐=0,0")});
    Start();
    const rItem item = Engine().GetItem();
    Type("1000");
    Submit();
    Type(QString::number(item.First + item.Second));
    Submit();
    const std::vector<AnswerRow> rows = form->Practice()->Record().RecentAnswers(0, "我", 10);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].given, 1000);
    EXPECT_FALSE(rows[0].correct);
    EXPECT_EQ(rows[1].expected, item.First + item.Second);
    EXPECT_TRUE(rows[1].solved);
    EXPECT_EQ(rows[1].problem, rows[0].problem);
}

TEST_F(MainFormTest, aPracticeRecordThatCannotBeOpenedShowsNoErrorAndTheGameGoesOn)
{
    Settings(false, "2位数+1位数");
    Ledger({Gbk("我=5,0"), Gbk("弟弟=0,0"), Gbk("爸爸=0,0"), Gbk("姐姐=0,0")});
    QDir().mkpath(QString::fromStdString(dir.File("Set", "Practice.db")));
    Start();
    Type("1000");
    Submit();
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Money(), Gbk("我=4,99\r\n弟弟=0,0\r\n爸爸=0,0\r\n姐姐=0,0\r\n"));
    EXPECT_NE(form->Practice()->Record().Trouble(), "");
}

TEST_F(MainFormTest, onlyWholeNumbersInRangeAreSubmitted)
{
    Settings(false, "2位数+1位数");
    Start();
    const std::string before = Money();
    Type("2147483648");
    Submit();
    EXPECT_EQ(Answer(), "2147483648"); // not submitted: the digits stay
    EXPECT_EQ(Money(), before);
    Control<QLabel>("AnswerLabel")->setText("");
    Submit(); // empty: nothing happens
    EXPECT_EQ(Money(), before);
    Type("007");
    EXPECT_EQ(Answer(), "007");
    Submit();
    EXPECT_EQ(Answer(), ""); // taken as 7, judged wrong, saved
    EXPECT_EQ(Money(), before);
}

TEST_F(MainFormTest, playersTakeTurnsAndTheWebsiteButtonFollowsItsRule)
{
    Settings(false, "1位数+1位数>10(1硬币)");
    Ledger({Gbk("我=2,99"), Gbk("弟弟=3,0"), Gbk("爸爸=0,0"), Gbk("姐姐=12,7")});
    Start();
    QToolButton* who = Control("Who");
    QToolButton* website = Control("HintButton");
    EXPECT_EQ(who->text(), "我做题");
    EXPECT_TRUE(website->isHidden());

    const char* const captions[] = {"弟弟做题", "爸爸做题", "姐姐做题", "我做题"};
    for (const char* caption : captions) {
        QTest::mouseClick(who, Qt::LeftButton);
        EXPECT_EQ(who->text(), QString::fromUtf8(caption));
        EXPECT_TRUE(website->isHidden()); // another player's 3 big coins do not count
        if (QString::fromUtf8(caption) == "姐姐做题") {
            EXPECT_EQ(Control<QLabel>("MoneyLabel1")->text(), "12个");
            EXPECT_EQ(Control<QLabel>("MoneyLabel2")->text(), "7个");
        }
    }

    // The child reaches 3 big coins by answering: shown at the child's next
    // refresh, not at once.
    const rItem item = Engine().GetItem();
    Type(QString::number(item.First + item.Second));
    Submit();
    EXPECT_EQ(Control<QLabel>("MoneyLabel1")->text(), "3个");
    EXPECT_TRUE(website->isHidden());
    for (int click = 0; click < 4; ++click)
        QTest::mouseClick(who, Qt::LeftButton);
    EXPECT_EQ(who->text(), "我做题");
    EXPECT_FALSE(website->isHidden());
    QTest::mouseClick(who, Qt::LeftButton); // and stays for good
    EXPECT_FALSE(website->isHidden());
    QTest::mouseClick(website, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u); // the page for parents that comes with the game
    EXPECT_EQ(QUrl(QString::fromStdString(opened[0])).toLocalFile().toStdString(), dir.File("help", "index.html"));
    EXPECT_TRUE(QFile::exists(QUrl(QString::fromStdString(opened[0])).toLocalFile()));
}

TEST_F(MainFormTest, theChildIsShownAsTheGirlWhenSetAndTheWebsiteButtonAtStart)
{
    dir.WriteLines("Set", "Basic.dat", {"Children=1", "Alg=0,1,", "Hint=1", "MultiStep=1"});
    Ledger({Gbk("我=3,0"), Gbk("弟弟=0,0"), Gbk("爸爸=0,0"), Gbk("姐姐=0,0")});
    Start();
    EXPECT_FALSE(Control("HintButton")->isHidden());
    QToolButton* who = Control("Who");
    auto shows = [who](const char* picture) {
        const QSize size = who->iconSize();
        return who->icon().pixmap(size).toImage()
               == QIcon(UiPicture(picture, QSize(135, 160))).pixmap(size).toImage();
    };
    EXPECT_TRUE(shows("player_girl"));
    EXPECT_FALSE(shows("player_boy"));
    QTest::mouseClick(who, Qt::LeftButton);
    EXPECT_TRUE(shows("player_small_boy"));
    for (int click = 0; click < 3; ++click)
        QTest::mouseClick(who, Qt::LeftButton);
    EXPECT_TRUE(shows("player_girl"));
}

namespace {

// Columns of `picture` holding light pixels (text on the dark ground) in the
// rows from `top` down: first and one past the last, {0, 0} when none.
std::pair<int, int> LightColumns(const QImage& picture, int top)
{
    int first = picture.width(), end = 0;
    for (int y = top; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) > 128) {
                first = std::min(first, x);
                end = std::max(end, x + 1);
            }
    return first < end ? std::pair{first, end} : std::pair{0, 0};
}

} // namespace

TEST_F(MainFormTest, aLongPlayerNameShowsWholeInASmallerFont)
{
    Settings(false, "2位数+1位数");
    Ledger({Gbk("我=0,0"), Gbk("欧阳明月亮=0,0"), Gbk("爸爸=0,0"), Gbk("姐姐=0,0")});
    Start();
    QToolButton* who = Control("Who");
    const int designed = who->font().pixelSize();
    QTest::mouseClick(who, Qt::LeftButton);
    const QString caption = QString::fromUtf8("欧阳明月亮做题");
    ASSERT_EQ(who->text(), caption);
    EXPECT_LT(who->font().pixelSize(), designed);

    // The caption as the button paints it, below the picture, against the
    // whole caption drawn alone in the button's font: as wide, so nothing is
    // left out, and clear of the button's edges.
    const QImage shown = who->grab().toImage();
    const auto [left, right] = LightColumns(shown, who->iconSize().height() + 4);
    QImage alone(2 * who->width(), who->height(), QImage::Format_RGB32);
    alone.fill(Qt::black);
    {
        QPainter painter(&alone);
        painter.setFont(who->font());
        painter.setPen(Qt::white);
        painter.drawText(10, who->height() / 2, caption);
    }
    const auto [aloneLeft, aloneRight] = LightColumns(alone, 0);
    EXPECT_GE(right - left, aloneRight - aloneLeft - 1);
    EXPECT_GT(left, 0);
    EXPECT_LT(right, who->width());

    QTest::mouseClick(who, Qt::LeftButton); // a short name gets the full size back
    EXPECT_EQ(who->text(), "爸爸做题");
    EXPECT_EQ(who->font().pixelSize(), designed);
}

TEST_F(MainFormTest, aLedgerThatCannotBeWrittenIsSaidOnceAndTheGameGoesOnWithItsCoins)
{
    Settings(false, "1位数+1位数(1硬币)");
    Ledger({Gbk("我=5,0"), Gbk("弟弟=0,0"), Gbk("爸爸=0,0"), Gbk("姐姐=0,0")});
    Start();
    const std::string path = dir.File("Set", "Money.dat");
    QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner);
    const std::vector<std::string> said{"Cannot create file " + path + "\n" + kCoinsNotKept + "."};

    Type("1000"); // wrong: one small coin less, in memory
    Submit();
    EXPECT_EQ(errors, said);
    EXPECT_EQ(Control<QLabel>("MoneyLabel1")->text(), "4个");
    EXPECT_EQ(Control<QLabel>("MoneyLabel2")->text(), "99个");

    // Three problems in a row, each solved with one answer, each giving way
    // to the next after its reactions; nothing more is said.
    for (int problem = 1; problem <= 3; ++problem) {
        const rItem item = Engine().GetItem();
        Type(QString::number(item.First + item.Second));
        Submit();
        ASSERT_TRUE(Engine().IsSolved()) << "problem " << problem;
        QElapsedTimer waited;
        waited.start();
        while (form->GameState()->CurrentEngine->IsSolved() && waited.elapsed() < 8000)
            Pump(50);
        ASSERT_FALSE(form->GameState()->CurrentEngine->IsSolved()) << "problem " << problem << " stuck";
    }
    EXPECT_EQ(errors, said);
    EXPECT_EQ(Money(), Gbk("我=5,0\r\n弟弟=0,0\r\n爸爸=0,0\r\n姐姐=0,0\r\n")); // untouched
    const QString big = Control<QLabel>("MoneyLabel1")->text(), small = Control<QLabel>("MoneyLabel2")->text();
    EXPECT_NE(big + small, "4个99个") << "the coins earned show";

    // The coins of this game stay with the child through a round of turns.
    for (int click = 0; click < 4; ++click)
        QTest::mouseClick(Control("Who"), Qt::LeftButton);
    EXPECT_EQ(Control("Who")->text(), "我做题");
    EXPECT_EQ(Control<QLabel>("MoneyLabel1")->text(), big);
    EXPECT_EQ(Control<QLabel>("MoneyLabel2")->text(), small);

    // Once the file takes them again, they are kept, and a new failure is said again.
    QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner | QFile::WriteOwner);
    Type("1000");
    Submit();
    const TMainClass& game = *form->GameState();
    EXPECT_EQ(Money(), Gbk("我=") + std::to_string(game.PlayerBigCoins()) + "," +
                           std::to_string(game.PlayerSmallCoins()) + Gbk("\r\n弟弟=0,0\r\n爸爸=0,0\r\n姐姐=0,0\r\n"));
    EXPECT_GE(game.PlayerBigCoins(), 5);
    QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner);
    Type("1000");
    Submit();
    EXPECT_EQ(errors.size(), 2u);
}

// The coins lie on a disk that is not plugged in: the game plays, says once
// that this game's coins are not kept, and leaves the link alone.
TEST_F(MainFormTest, aLedgerLinkThatLeadsNowhereIsSaidAndNothingIsWritten)
{
    Settings(false, "1位数+1位数(1硬币)");
    const std::string path = dir.File("Set", "Money.dat");
    const std::string gone = dir.File("Sound", "usb/Money.dat");
    QFile::remove(QString::fromStdString(path));
    ASSERT_EQ(symlink(gone.c_str(), path.c_str()), 0);
    Start();
    ASSERT_NE(form->GameState(), nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{path + " 连着的 " + gone + " 找不到（也许那个磁盘没有插上）\n" +
                                                 kCoinsNotKept + "."}));
    const rItem item = Engine().GetItem();
    Type(QString::number(item.First + item.Second));
    Submit();
    EXPECT_TRUE(Engine().IsSolved());
    EXPECT_NE(Control<QLabel>("MoneyLabel2")->text(), "0个") << "the coins of this game show";
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(gone)));
}

// The disk holding the ledger is pulled away during play and plugged in
// again: said once, naming the link, and the coins of the meantime are kept
// by the first save that works again.
TEST_F(MainFormTest, aLedgerDiskPulledAwayInPlayIsSaidOnceAndItsCoinsFollowWhenItIsBack)
{
    Settings(false, "2位数+1位数");
    const std::string path = dir.File("Set", "Money.dat");
    const QString disk = QString::fromStdString(dir.File("Sound", "usb"));
    QDir().mkpath(disk);
    QFile::remove(QString::fromStdString(path));
    dir.WriteBytes("Sound", "usb/Money.dat", Gbk("我=7,50\r\n弟弟=0,0\r\n爸爸=0,0\r\n姐姐=0,0\r\n"));
    ASSERT_EQ(symlink((disk + "/Money.dat").toLocal8Bit().constData(), path.c_str()), 0);
    Start();
    ASSERT_TRUE(errors.empty()) << errors.front();

    ASSERT_TRUE(QDir().rename(disk, disk + "-away"));
    for (int answer = 0; answer < 3; ++answer) {
        Type("1000"); // wrong: one small coin less each time
        Submit();
    }
    EXPECT_EQ(errors, (std::vector<std::string>{path + " 连着的 " + disk.toStdString() + "/Money.dat 找不到（也许那个磁盘没有插上）\n" +
                                                 kCoinsNotKept + "."}));
    EXPECT_EQ(Control<QLabel>("MoneyLabel2")->text(), "47个");
    EXPECT_FALSE(QFileInfo::exists(disk)) << "nothing made in the disk's place";

    ASSERT_TRUE(QDir().rename(disk + "-away", disk));
    Type("1000");
    Submit();
    EXPECT_EQ(dir.ReadBytes("Sound", "usb/Money.dat"), Gbk("我=7,46\r\n弟弟=0,0\r\n爸爸=0,0\r\n姐姐=0,0\r\n"));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).isSymLink());
    EXPECT_EQ(errors.size(), 1u);
}

// The error box runs its own event loop, in which the timers go on. When it
// opens, the answer's reactions must already be under way on the problem
// just solved, as they are without it, so the next problem follows them.
TEST_F(MainFormTest, aFailedSaveInStepModeKeepsTheTurnsOrder)
{
    Settings(true, "1位数+1位数(1硬币)");
    Ledger({Gbk("我=0,0"), Gbk("弟弟=0,0"), Gbk("爸爸=0,0"), Gbk("姐姐=0,0")});
    Start();
    QFile::setPermissions(QString::fromStdString(dir.File("Set", "Money.dat")), QFile::ReadOwner);
    struct AtTheBox {
        bool solved = false;
        bool sameProblem = false;
        bool reactionsRunning = false;
    };
    std::vector<AtTheBox> boxes;
    const rItem item = Engine().GetItem();
    SetErrorBoxSinkForTest([&](const std::string& message) {
        errors.push_back(message);
        TMainClass& game = *form->GameState();
        auto& engine = dynamic_cast<TEngineBase&>(*game.CurrentEngine);
        boxes.push_back({engine.IsSolved(), engine.GetItem().First == item.First && engine.GetItem().Second == item.Second,
                         !game.Animation().ActionsFinished});
        Pump(300); // the box stays open a moment, its loop running the timers
    });
    Type(QString::number(item.First + item.Second));
    Submit();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].solved);
    EXPECT_TRUE(boxes[0].sameProblem);
    EXPECT_TRUE(boxes[0].reactionsRunning) << "the box came before the answer's reactions";
}

// A picture is missing before the first frame, a voice only after it (the
// voices are read meanwhile): either way the window stays without a game.
TEST_F(MainFormTest, aMissingFileLeavesTheWindowWithoutAGame)
{
    const std::pair<const char*, const char*> files[] = {{"Pictures", "Back.bmp"}, {"Sound", "WolfNo.wav"}};
    for (const auto& [folder, missing] : files) {
        SCOPED_TRACE(missing);
        const QString path = QString::fromStdString(dir.File(folder, missing));
        const QString kept = path + ".kept";
        ASSERT_TRUE(QFile::rename(path, kept));
        errors.clear();
        Start();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors.front().find(missing), std::string::npos) << errors.front();
        EXPECT_EQ(form->GameState(), nullptr);
        EXPECT_FALSE(form->findChild<QTimer*>("Timer1")->isActive());
        Type("5");
        Submit();
        QTest::mouseClick(Control("Who"), Qt::LeftButton);
        form->Timer1Timer();
        form->Timer2Timer();
        EXPECT_EQ(errors.size(), 1u);
        QTest::keyClick(form.get(), Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible());
        form.reset();
        ASSERT_TRUE(QFile::rename(kept, path));
    }
}

TEST_F(MainFormTest, theKeyboardWorksTheNumberPadAndEscapeClosesTheWindow)
{
    Settings(false, "1位数+1位数>10(1硬币)");
    Ledger({Gbk("我=2,98"), Gbk("弟弟=0,0"), Gbk("爸爸=0,0"), Gbk("姐姐=0,0")});
    Start();
    ASSERT_TRUE(errors.empty()) << errors.front();
    QTest::keyClick(form.get(), Qt::Key_1);
    QTest::keyClick(form.get(), Qt::Key_2, Qt::KeypadModifier);
    QTest::keyClick(form.get(), Qt::Key_A); // any other key: nothing
    QTest::keyClick(form.get(), Qt::Key_Space);
    EXPECT_EQ(Answer(), "12");
    QTest::keyClick(form.get(), Qt::Key_Backspace);
    QTest::keyClick(form.get(), Qt::Key_Backspace);
    EXPECT_EQ(Answer(), "");

    const rItem item = Engine().GetItem();
    for (const QChar digit : QString::number(item.First + item.Second))
        QTest::keyClick(form.get(), Qt::Key(Qt::Key_0 + digit.digitValue()));
    QTest::keyClick(form.get(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(Engine().IsSolved());
    EXPECT_EQ(Money(), Gbk("我=3,1\r\n弟弟=0,0\r\n爸爸=0,0\r\n姐姐=0,0\r\n"));

    QTest::keyClick(form.get(), Qt::Key_7); // solved: digits are ignored, as on the pad
    EXPECT_EQ(Answer(), "");
    EXPECT_TRUE(form->isVisible());
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

// The scene is painted before the controls are made; they follow its first
// frame at once. Keys before then type nothing and submit nothing.
TEST_F(MainFormTest, theSceneShowsFirstAndTheControlsFollowItsFirstFrame)
{
    Settings(false, "1位数+1位数>10(1硬币)");
    Ledger({Gbk("我=2,98"), Gbk("弟弟=0,0"), Gbk("爸爸=0,0"), Gbk("姐姐=0,0")});
    const std::string before = Money();
    form = std::make_unique<TMainForm>();
    form->show();
    QElapsedTimer waited;
    waited.start();
    while (form->GameState() == nullptr && waited.elapsed() < 5000)
        QApplication::processEvents();
    ASSERT_NE(form->GameState(), nullptr);
    EXPECT_EQ(form->findChild<QToolButton*>("NumberButton1"), nullptr);
    EXPECT_FALSE(form->findChild<QTimer*>("Timer1")->isActive());
    const rItem item = Engine().GetItem();
    for (const QChar digit : QString::number(item.First + item.Second))
        QTest::keyClick(form.get(), Qt::Key(Qt::Key_0 + digit.digitValue()));
    QTest::keyClick(form.get(), Qt::Key_Backspace);
    QTest::keyClick(form.get(), Qt::Key_Return);

    Pump(50);
    ASSERT_NE(form->findChild<QToolButton*>("NumberButton1"), nullptr);
    for (const char* control : {"NumberButton1", "SpeedButton12", "Who", "MoneyImage", "SpeedButton0"})
        EXPECT_TRUE(form->findChild<QWidget*>(control)->isVisible()) << control;
    EXPECT_FALSE(Control("HintButton")->isVisible()); // shown only by its rule
    EXPECT_TRUE(form->findChild<QTimer*>("Timer1")->isActive());
    EXPECT_FALSE(Engine().IsSolved());
    EXPECT_EQ(Answer(), "");
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(Control<QLabel>("MoneyLabel1")->text(), "2个");
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainFormTest, returnSubmitsTheAnswerAsTheRaisedHandDoes)
{
    Settings(false, "2位数+1位数");
    Start();
    const std::string before = Money();
    QTest::keyClick(form.get(), Qt::Key_Return); // empty: nothing happens
    EXPECT_EQ(Money(), before);
    QTest::keyClick(form.get(), Qt::Key_0);
    QTest::keyClick(form.get(), Qt::Key_Return);
    EXPECT_EQ(Answer(), ""); // judged wrong, saved
}

TEST_F(MainFormTest, theRestingClipRestartsOnlyOnceEveryClipHasEnded)
{
    Ticks::FreezeForTest(100000);
    Start(); // the resting clip starts with the game
    TSound& sound = form->GameState()->Sound();
    EXPECT_FALSE(sound.AllFinished());
    Ticks::FreezeForTest(101000);
    form->Timer2Timer(); // still sounding: left alone
    Ticks::FreezeForTest(104000);
    EXPECT_TRUE(sound.AllFinished()); // so it was not restarted at 101000
    form->Timer2Timer();
    EXPECT_FALSE(sound.AllFinished());
}

namespace {

// Opens the settings from the main window, optionally chooses the first
// addition kind on offer, and presses one of the dialog's buttons.
void RunSettings(TMainForm& form, TSetForm& settings, const char* button, bool chooseAKind = false)
{
    QTimer::singleShot(100, [&settings, button, chooseAKind] {
        if (chooseAKind) {
            settings.findChild<QListWidget*>("ListBox1")->setCurrentRow(0);
            QTest::mouseClick(settings.findChild<QToolButton*>("SpeedButton1"), Qt::LeftButton);
        }
        QTest::mouseClick(settings.findChild<QPushButton*>(button), Qt::LeftButton);
    });
    form.SpeedButton1Click();
}

} // namespace

TEST_F(MainFormTest, settingsCancelledChangeNothingAndConfirmedSetANewProblem)
{
    Settings(true, "3位数+3位数");
    Start();
    TSetForm settings(form.get());
    int made = 0; // the dialog is made when first opened, and then kept
    form->SetDialogs(
        [&] {
            ++made;
            return &settings;
        },
        nullptr);
    EXPECT_EQ(made, 0);
    TAlgo* engine = form->GameState()->CurrentEngine;
    const rItem before = Engine().GetItem();
    RunSettings(*form, settings, "Button2");
    EXPECT_EQ(form->GameState()->CurrentEngine, engine);
    EXPECT_EQ(Engine().GetItem().First, before.First);
    EXPECT_EQ(Engine().GetItem().Second, before.Second);

    dir.WriteLines("Set", "AddSet.Dat", {Gbk("1位数+1位数>10(1硬币)")});
    RunSettings(*form, settings, "Button1"); // OK writes the dialog's lists back, then reloads
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(Engine().IsSolved());
    EXPECT_LT(Engine().GetItem().First, 10);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainFormTest, confirmingTheSettingsStartsAGameThatCouldNotStart)
{
    QFile::remove(QString::fromStdString(dir.File("Set", "Basic.dat")));
    Start();
    ASSERT_EQ(form->GameState(), nullptr);
    errors.clear();
    TSetForm settings(form.get());
    form->SetDialogs([&settings] { return &settings; }, nullptr);
    // The dialog opens on its first values (and says Basic.dat is missing);
    // the parent chooses a kind and confirms, which writes every file anew.
    RunSettings(*form, settings, "Button1", true);
    EXPECT_EQ(errors.size(), 1u);
    ASSERT_NE(form->GameState(), nullptr);
    EXPECT_FALSE(form->GameState()->CurrentEngine->IsSolved());
    EXPECT_TRUE(form->findChild<QTimer*>("Timer1")->isActive());
}

TEST_F(MainFormTest, theReportButtonSaysSoWhenTheReportLibraryIsMissing)
{
    Settings(false, "2位数+1位数");
    SetReportLibraryFolder(dir.Path());
    Start();
    QToolButton* report = Control("SpeedButton3");
    EXPECT_EQ(report->text(), "报告");
    QTest::mouseClick(report, Qt::LeftButton);
    EXPECT_EQ(errors, (std::vector<std::string>{"家长报告打不开：" + dir.Path() + "libsuanshu_report.so 读不出来."}));
}

TEST_F(MainFormTest, theReportButtonOpensTheReportForTheLedgersPlayers)
{
    Settings(false, "2位数+1位数");
    Ledger({Gbk("我=1,0"), Gbk("弟弟=0,0"), Gbk("爸爸=0,0"), Gbk("姐姐=0,0")});
    SetReportLibraryFolder(SUANSHU_BUILD_DIR "/");
    Start();
    QStringList tabs;
    QTimer::singleShot(0, [&tabs] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), "ReportWindow");
        auto* players = window->findChild<QTabWidget*>();
        for (int i = 0; players != nullptr && i < players->count(); ++i)
            tabs << players->tabText(i);
        window->close();
    });
    QTest::mouseClick(Control("SpeedButton3"), Qt::LeftButton);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(tabs, (QStringList{"我", "弟弟", "爸爸", "姐姐"}));
}

// The window composes the scene straight into the image it paints into, or,
// painting into anything else (a recording here), through a picture of each
// part; either way, and wherever the window lands, the scene shows as composed.
TEST_F(MainFormTest, theWindowPaintsTheSceneAsComposedIntoAnImageOrElsewhere)
{
    Settings(true, "1位数+1位数");
    Start();
    TMainClass& scene = *form->GameState();
    form->resize(1024, 768);
    const int width = scene.SceneWidth();
    const int height = scene.SceneHeight();
    Bitmap whole(width, height);
    scene.DrawScene(whole, PixelRect{0, 0, width, height});
    const QPoint offset(7, 5);
    const QSize size = form->size() + QSize(offset.x(), offset.y());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::green);
    form->render(&image, offset, QRegion(), QWidget::DrawWindowBackground);
    QPixmap pixmap(size);
    pixmap.fill(Qt::green);
    form->render(&pixmap, offset, QRegion(), QWidget::DrawWindowBackground);
    QPicture recording;
    form->render(&recording, offset, QRegion(), QWidget::DrawWindowBackground);
    QImage played(size, QImage::Format_RGB32);
    played.fill(Qt::green);
    QPainter(&played).drawPicture(0, 0, recording);
    const QPoint origin = offset + QPoint(scene.OriginX, scene.OriginY);
    for (const auto& [name, shot] : {std::pair{"image", image}, {"pixmap", pixmap.toImage()}, {"recording", played}}) {
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Rgb want = whole.Pixel(x, y);
                const QRgb got = shot.pixel(origin + QPoint(x, y));
                wrong += got != qRgb(want.r, want.g, want.b);
            }
        EXPECT_EQ(wrong, 0) << name;
        EXPECT_EQ(shot.pixel(offset + QPoint(1, 1)), qRgb(0, 0, 0)) << name << ": the ground around the scene";
    }
}
