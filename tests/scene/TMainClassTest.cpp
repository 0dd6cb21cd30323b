// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "algo/TEngineBase.h"
#include "animation/TAnimation.h"
#include "common/Elsewhere.h"
#include "common/TAlgo.h"
#include "platform/PixelScale.h"
#include "platform/Random.h"
#include "platform/Ticks.h"
#include "scene/TMainClass.h"
#include "sound/TSound.h"
#include "support/AllocationCounter.h"
#include "support/ErrorOf.h"
#include "support/TempAppDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct RecordingSink : FrameSink {
    int frames = 0;
    void ShowFrame(int, int, const std::vector<PixelRect>& changed) override
    {
        ++frames;
        // As much room as the game's own list has, so that recording a frame
        // with more rectangles than any before it allocates nothing.
        if (lastChanged.capacity() < changed.capacity())
            lastChanged.reserve(changed.capacity());
        lastChanged.assign(changed.begin(), changed.end());
    }
    std::vector<PixelRect> lastChanged;
};

const WindowGeometry kScreen1024{1024, 768, {293, 663, 665, 105}, {10, 10, 129, 195}, {0, 605, 219, 163}};

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override { dir.CopyGameData(); }
    void TearDown() override
    {
        Ticks::ResetForTest();
        Rng::ResetForTest();
    }
    std::unique_ptr<TMainClass> Make() { return std::make_unique<TMainClass>(kScreen1024, sink); }
    void Basic(const char* alg, const char* hint = "Hint=1")
    {
        dir.WriteLines("Set", "Basic.dat", {"Children=0", alg, hint, "MultiStep=1"});
    }

    TempAppDir dir;
    RecordingSink sink;
};

} // namespace

TEST_F(GameStateTest, aMissingFileStopsTheConstructionWithItsFullPath)
{
    for (const auto& [folder, file] : {std::pair{"Pictures", "Back.bmp"}, {"Pictures", "BlackBoard.bmp"},
                                       {"Pictures", "GrassRight.bmp"}, {"Set", "Basic.dat"}, {"Set", "Money.dat"}}) {
        TempAppDir own;
        own.CopyGameData();
        QFile::remove(QString::fromStdString(own.File(folder, file)));
        EXPECT_EQ(ErrorOf([&] { TMainClass game(kScreen1024, sink); }), "Cannot open file " + own.File(folder, file));
    }
}

TEST_F(GameStateTest, basicSettingsAreReadByLineIndex)
{
    auto game = Make();
    dir.WriteLines("Set", "Basic.dat", {"Children=10", "Alg=1,", "Hint=0"}); // three lines are enough here
    game->LoadBasicSettings();
    EXPECT_EQ(game->Children, 0);
    EXPECT_EQ(game->AlgList, (std::vector<int32_t>{1}));
    EXPECT_FALSE(game->HintEnabled);

    dir.WriteLines("Set", "Basic.dat", {"Children=1", "Alg=0,"});
    EXPECT_EQ(ErrorOf([&] { game->LoadBasicSettings(); }), "List index out of bounds (2)");
}

TEST_F(GameStateTest, unusableAlgEntriesAreIgnoredAndNoneMeansAddition)
{
    auto game = Make();
    const struct {
        const char* line;
        std::vector<int32_t> expected;
    } cases[] = {
        {"Alg=0,1,", {0, 1}}, {"Alg=0,0,1,", {0, 0, 1}}, {"Alg=5,1,", {1}},
        {"Alg=", {0}},        {"Alg=-1,", {0}},          {"Alg=1", {1}},
        {"Alg=0,1", {0, 1}}, // a hand edit without the last comma
    };
    for (const auto& c : cases) {
        Basic(c.line);
        game->LoadBasicSettings();
        EXPECT_EQ(game->AlgList, c.expected) << c.line;
    }
}

TEST_F(GameStateTest, engineChoiceFollowsTheListAndSkipsEnginesWithoutKinds)
{
    Basic("Alg=0,0,1,");
    auto game = Make();
    Rng::SeedForTest(7);
    int addition = 0;
    for (int i = 0; i < 3000; ++i) {
        game->ChooseEngine();
        addition += game->CurrentEngine == &game->Engine(0);
    }
    EXPECT_NEAR(addition, 2000, 120); // two times in three

    dir.WriteBytes("Set", "AddSet.Dat", "");
    game->ReloadEngineSettings();
    for (int i = 0; i < 20; ++i) {
        game->ChooseEngine();
        EXPECT_EQ(game->CurrentEngine, &game->Engine(1));
    }
    dir.WriteBytes("Set", "DecSet.Dat", "");
    game->ReloadEngineSettings();
    game->ChooseEngine();
    EXPECT_EQ(game->CurrentEngine, nullptr);
}

TEST_F(GameStateTest, playerIndexesMapToLedgerRecords)
{
    dir.WriteLines("Set", "Money.dat", {Gbk("我=3,45"), Gbk("弟弟=1,2"), Gbk("爸爸=7,0"), Gbk("姐姐=0,9")});
    auto game = Make();
    const struct {
        uint32_t index;
        const char* name;
        int32_t big;
    } cases[] = {{0, "我", 3}, {1, "我", 3}, {2, "弟弟", 1}, {3, "爸爸", 7}, {4, "姐姐", 0}};
    for (const auto& c : cases) {
        game->SetPlayerIndex(c.index);
        EXPECT_EQ(game->PlayerName(), Gbk(c.name));
        EXPECT_EQ(game->PlayerBigCoins(), c.big);
    }
    game->SetPlayerIndex(1);
    game->AddCoins(10);
    game->SetPlayerIndex(0);
    EXPECT_EQ(game->PlayerSmallCoins(), 55);
}

TEST_F(GameStateTest, aShortLedgerIsCompletedAtTheNextSave)
{
    dir.WriteLines("Set", "Money.dat", {Gbk("一二三四五六=3,45")});
    auto game = Make();
    game->SaveLedger();
    EXPECT_EQ(dir.ReadBytes("Set", "Money.dat"),
              Gbk("一二三四五=3,45\r\n弟弟=0,0\r\n爸爸=0,0\r\n姐姐=0,0\r\n"));
}

// A damaged byte in the ledger never costs the players after it their coins.
TEST_F(GameStateTest, aNulInTheLedgerKeepsEveryPlayer)
{
    using namespace std::string_literals;
    const std::string players[] = {Gbk("我=3,45"), Gbk("弟弟=1,2"), Gbk("爸爸=7,0"), Gbk("姐姐=0,9")};
    const std::string written = players[0] + "\r\n" + players[1] + "\r\n" + players[2] + "\r\n" + players[3] + "\r\n";
    const std::string damaged[] = {
        players[0] + "\0\n"s + players[1] + "\r\n" + players[2] + "\r\n" + players[3] + "\r\n", // NUL for CR
        players[0] + "\r\n\0"s + players[1] + "\r\n" + players[2] + "\r\n" + players[3] + "\r\n",
        written + std::string(40, '\0'), // a zero-filled end
    };
    for (const std::string& bytes : damaged) {
        dir.WriteBytes("Set", "Money.dat", bytes);
        auto game = Make();
        game->SetPlayerIndex(4);
        EXPECT_EQ(game->PlayerName(), Gbk("姐姐"));
        EXPECT_EQ(game->PlayerSmallCoins(), 9);
        game->SaveLedger();
        EXPECT_EQ(dir.ReadBytes("Set", "Money.dat"), written);
    }
}

// The window reads the scene's pictures ahead at the scale it expects; the
// game takes them when the scale is right, reads them again when it is not,
// and fails as it would have when one could not be read.
TEST_F(GameStateTest, picturesReadAheadServeOnlyAtTheirScale)
{
    for (const double ahead : {1.0, 2.0}) {
        TMainClass game(kScreen1024, sink, nullptr, StartLoadingScenePictures(ahead));
        EXPECT_EQ(game.SceneWidth(), 800) << ahead;
        EXPECT_EQ(game.SceneHeight(), 600) << ahead;
    }
    QFile::remove(QString::fromStdString(dir.File("Pictures", "wolf.bmp")));
    EXPECT_EQ(ErrorOf([&] { TMainClass game(kScreen1024, sink, nullptr, StartLoadingScenePictures(1)); }),
              "Cannot open file " + dir.File("Pictures", "wolf.bmp"));
}

// The voices, read ahead on another thread, serve the game; a voice that
// cannot be read fails the game as it would have, after the files read before it.
TEST_F(GameStateTest, voicesReadAheadServeAndFailAsTheGameWould)
{
    const auto readAhead = [] { return StartElsewhere([] { return std::make_unique<TSound>(); }); };
    {
        TMainClass game(kScreen1024, sink);
        game.TakeVoices(readAhead());
        EXPECT_TRUE(game.Sound().AllFinished());
    }
    QFile::remove(QString::fromStdString(dir.File("Sound", "WolfNo.wav")));
    const std::string missingVoice = ErrorOf([&] {
        TMainClass game(kScreen1024, sink);
        game.TakeVoices();
    });
    EXPECT_NE(missingVoice, "");
    EXPECT_EQ(ErrorOf([&] {
                  TMainClass game(kScreen1024, sink);
                  game.TakeVoices(readAhead());
              }),
              missingVoice);
    QFile::remove(QString::fromStdString(dir.File("Set", "Basic.dat")));
    const std::string missingSettings = ErrorOf([&] { TMainClass game(kScreen1024, sink); });
    EXPECT_NE(missingSettings, missingVoice);
    EXPECT_EQ(ErrorOf([&] {
                  auto voices = readAhead();
                  TMainClass game(kScreen1024, sink);
                  game.TakeVoices(std::move(voices));
              }),
              missingSettings);
}

TEST_F(GameStateTest, framesAreComposedAndShown)
{
    auto game = Make();
    EXPECT_EQ(game->OriginX, 149);
    EXPECT_EQ(game->OriginY, 5);
    game->RenderFrame();
    game->RenderFrame();
    EXPECT_EQ(sink.frames, 2);
    EXPECT_EQ(game->SceneWidth(), 800);
    EXPECT_EQ(game->SceneHeight(), 600);
}

TEST_F(GameStateTest, hintFadesInWhenDueAndOutWhenSolvedOrSwitchedOff)
{
    Basic("Alg=0,");
    dir.WriteLines("Set", "AddSet.Dat", {Gbk("1位数+1位数>10(1硬币)")});
    auto game = Make();
    Ticks::FreezeForTest(1000);
    game->CurrentEngine->NewProblem(); // two digits that sum to more than 10: a hint falls due
    game->RenderFrame();
    EXPECT_EQ(game->HintOpacity(), 0);
    Ticks::FreezeForTest(6000);
    for (int frame = 1; frame <= 4; ++frame) {
        game->RenderFrame();
        EXPECT_EQ(game->HintOpacity(), 5 * frame);
    }
    game->CurrentEngine->CheckAnswer(-1); // wrong: the hint stays due
    game->RenderFrame();
    EXPECT_EQ(game->HintOpacity(), 25);

    // Solving it fades the hint out although the column is still overdue.
    const rItem& item = dynamic_cast<TEngineBase&>(*game->CurrentEngine).GetItem();
    ASSERT_TRUE(game->CurrentEngine->CheckAnswer(item.First + item.Second));
    ASSERT_TRUE(game->CurrentEngine->IsSolved());
    game->RenderFrame();
    EXPECT_EQ(game->HintOpacity(), 5);
    game->RenderFrame();
    EXPECT_EQ(game->HintOpacity(), 0);

    game->HintEnabled = false;
    game->RenderFrame();
    EXPECT_EQ(game->HintOpacity(), 0);
}

TEST_F(GameStateTest, composingOnlyWhatChangedGivesTheWholeSceneAtEveryScale)
{
    Basic("Alg=0,1,");
    dir.WriteLines("Set", "AddSet.Dat", {Gbk("1位数+1位数>10(1硬币)")});
    for (const double scale : {1.0, 1.5, 2.0}) {
        WindowGeometry screen = kScreen1024;
        screen.pixelScale = scale;
        Rng::SeedForTest(3);
        TMainClass game(screen, sink);
        const int width = ToPixels(800, scale);
        const int height = ToPixels(600, scale);
        ASSERT_EQ(game.SceneWidth(), width);
        ASSERT_EQ(game.SceneHeight(), height);
        EXPECT_EQ(game.OriginX, 149); // the scene keeps its place in layout units
        EXPECT_EQ(game.OriginY, 5);
        Bitmap shown(width, height); // what the window shows: only the changed parts drawn anew
        Bitmap whole(width, height);
        uint32_t now = 1000;
        Ticks::FreezeForTest(now);
        game.CurrentEngine->NewProblem();
        for (int frame = 0; frame < 160; ++frame) {
            now += 150; // frames 150 ms apart: characters step, the butterfly flies, the hint fades in
            Ticks::FreezeForTest(now);
            if (frame == 60) // reactions start, and later a new problem replaces the old
                game.Animation().Play(anWoolly, akYes);
            if (frame == 90) {
                game.ChooseEngine();
                game.CurrentEngine->NewProblem();
            }
            if (frame == 120)
                game.HintEnabled = false;
            game.RenderFrame();
            for (const PixelRect& r : sink.lastChanged) {
                ASSERT_TRUE(r.left >= 0 && r.top >= 0 && r.left + r.width <= width && r.top + r.height <= height);
                game.DrawScene(shown, r);
            }
            game.DrawScene(whole, PixelRect{0, 0, width, height});
            ASSERT_TRUE(whole.SamePixels(shown)) << "scale " << scale << ", frame " << frame;
        }
    }
}

TEST_F(GameStateTest, aQuietFrameChangesNothing)
{
    Ticks::FreezeForTest(5000);
    auto game = Make();
    game->RenderFrame();
    ASSERT_EQ(sink.lastChanged.size(), 1u); // the first frame is the whole scene
    EXPECT_EQ(sink.lastChanged[0].width, 800);
    game->RenderFrame(); // the clock stands still: nothing moves
    game->RenderFrame();
    EXPECT_TRUE(sink.lastChanged.empty());
}

TEST_F(GameStateTest, framesAllocateNothingOnceUnderWay)
{
    dir.WriteLines("Set", "AddSet.Dat", {Gbk("1位数+1位数>10(1硬币)")});
    Basic("Alg=0,");
    auto game = Make();
    uint32_t now = 1000;
    Ticks::FreezeForTest(now);
    game->CurrentEngine->NewProblem();
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            now += 150;
            Ticks::FreezeForTest(now);
            game->RenderFrame();
        }
    };
    frames(60); // every picture, text shape and scratch copy made once; the hint shows and fades in
    const size_t before = AllocationCount();
    frames(40); // characters step, the butterfly flies, the hint is shown
    EXPECT_EQ(AllocationCount(), before);
}
