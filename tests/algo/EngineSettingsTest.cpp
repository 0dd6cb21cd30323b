// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineFixture.h"
#include "BoardPicture.h"

#include "platform/AppError.h"
#include "settings/SettingsFiles.h"

#include <QFile>

#include <functional>

// Checks how the two engines take their switches and problem kinds from the settings files, and
// what they do when those are empty, impossible, short or missing. Engines read the files when
// they are made and again in LoadSettings, so each test writes its files first. Most checks run on
// an addition and a subtraction engine alike, and both draw on the fixture's shared bitmaps.
class EngineSettings : public EngineTest {
protected:
    std::vector<std::unique_ptr<TEngineBase>> Engines()
    {
        std::vector<std::unique_ptr<TEngineBase>> engines;
        // The addition engine comes first. Tests that keep results per engine match them by this
        // index.
        engines.push_back(MakeAdd());
        engines.push_back(MakeDec());
        return engines;
    }
};

TEST_F(EngineSettings, switchLineIsOffOnlyWhenItContainsZero)
{
    struct Case {
        const char* hintLine;
        const char* multiStepLine;
        bool hintOn;
        bool multiStepOn;
    };
    // The whole line is searched for a 0, not just the value after the sign: "Hint=10" is off
    // because of its second digit, and a bare "0" is off too. A line without a value, even an
    // empty one, counts as on.
    const Case cases[] = {
        {"Hint=1", "MultiStep=1", true, true},
        {"Hint=0", "MultiStep=1", false, true},
        {"Hint=1", "MultiStep=0", true, false},
        {"Hint=10", "MultiStep=01", false, false},
        {"Hint=", "MultiStep", true, true},
        {"0", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hintLine) + " / " + c.multiStepLine);
        WriteSwitchLines(c.hintLine, c.multiStepLine);
        for (const auto& engine : Engines()) {
            EXPECT_EQ(engine->GetHintOn(), c.hintOn);
            EXPECT_EQ(engine->GetMultiStepOn(), c.multiStepOn);
        }
    }
}

TEST_F(EngineSettings, rewardAddsOneCoinForEachHelpTurnedOff)
{
    WriteKinds(SettingsFiles::kAddSet, {"1位数+1位数>10(1硬币)"});
    WriteKinds(SettingsFiles::kDecSet, {"2位数-1位数(1硬币)"});
    struct Case {
        bool hintOn;
        bool multiStepOn;
        int32_t reward;
    };
    // The kind itself pays 1 coin, and each switch that is off adds 1, so both off give 1 + 1 + 1
    // = 3.
    for (const Case& c : {Case{true, true, 1}, Case{false, true, 2}, Case{true, false, 2}, Case{false, false, 3}}) {
        SCOPED_TRACE(::testing::Message() << "hint " << c.hintOn << ", step " << c.multiStepOn);
        WriteSwitches(c.hintOn, c.multiStepOn);
        for (const auto& engine : Engines()) {
            // The kind's coins are read after a problem has been drawn from the single kind in
            // each file.
            engine->NewProblem();
            EXPECT_EQ(engine->GetKindCoins(), 1);
            EXPECT_EQ(engine->Reward(), c.reward);
        }
    }
}

TEST_F(EngineSettings, rewardStopsAtTheTopOfTheRange)
{
    // Both helps are off, which adds 2 coins. The addition kind is already at the largest int32_t,
    // and the subtraction kind is 1 below it, so both sums would overflow and must stop at the
    // maximum.
    WriteKinds(SettingsFiles::kAddSet, {"1位数+1位数(2147483647硬币)"});
    WriteKinds(SettingsFiles::kDecSet, {"2位数-1位数(2147483646硬币)"});
    WriteSwitches(false, false);
    for (const auto& engine : Engines()) {
        engine->NewProblem();
        EXPECT_EQ(engine->Reward(), std::numeric_limits<int32_t>::max());
    }
}

TEST_F(EngineSettings, freshEngineIsSolvedTakesNoAnswerAndPaintsOnlyGrey)
{
    for (const auto& engine : Engines()) {
        EXPECT_TRUE(engine->IsSolved());
        EXPECT_TRUE(engine->SupportsHint());
        EXPECT_TRUE(engine->HasKinds());
        for (const int32_t value : {0, 1, 10, 99})
            EXPECT_FALSE(engine->CheckAnswer(value));
        // Without a problem this must change nothing, and the engine still counts as solved.
        engine->NextColumn();
        EXPECT_TRUE(engine->IsSolved());
        engine->DrawProblem();
        EXPECT_EQ(CountColour(board_, 0, 0, 170, 196, Rgb{100, 100, 100}), 170 * 196);
        // Far beyond the 5000 ms after which a hint falls due, but with no problem in play there
        // is nothing to hint at.
        ElapseTo(60000);
        EXPECT_FALSE(engine->HintDue());
    }
}

TEST_F(EngineSettings, emptyKindsFileGivesEngineWithoutKindsThatSetsNothing)
{
    dir_.WriteBytes("Set", SettingsFiles::kAddSet, "");
    dir_.WriteBytes("Set", SettingsFiles::kDecSet, "");
    for (const auto& engine : Engines()) {
        EXPECT_FALSE(engine->HasKinds());
        // With no kind to choose from, this returns without setting a problem, so there are no
        // columns and even 0 is refused.
        engine->NewProblem();
        EXPECT_TRUE(engine->IsSolved());
        EXPECT_EQ(engine->GetColumnCount(), 0);
        EXPECT_FALSE(engine->CheckAnswer(0));
    }
}

TEST_F(EngineSettings, reloadingToNoKindsEndsTheProblemInPlay)
{
    auto add = MakeAdd();
    add->NewProblem();
    ASSERT_FALSE(add->IsSolved());
    dir_.WriteBytes("Set", SettingsFiles::kAddSet, "");
    add->LoadSettings();
    // The problem from before the reload must not stay open: asking for a new one without kinds
    // leaves the engine solved.
    add->NewProblem();
    EXPECT_TRUE(add->IsSolved());
}

TEST_F(EngineSettings, kindNoProblemFitsIsRefusedWithFileAndLine)
{
    struct Case {
        const char* file;
        const char* badLine;
    };
    // Each line fails on its range or its lengths. Two one-digit numbers reach 18 at most, two
    // two-digit numbers lie between 20 and 198, and two three-digit numbers reach 1998. Lengths
    // must be 1 to 3, and the second number may not be longer than the first.
    const Case cases[] = {
        {SettingsFiles::kAddSet, "1位数+1位数>18(1硬币)"},
        {SettingsFiles::kAddSet, "2位数+2位数=19"},
        {SettingsFiles::kAddSet, "2位数+2位数=199(1硬币)"},
        {SettingsFiles::kAddSet, "2位数+2位数<20"},
        {SettingsFiles::kAddSet, "3位数+3位数>1998"},
        {SettingsFiles::kAddSet, "4位数+1位数"},
        {SettingsFiles::kAddSet, "0位数+0位数"},
        {SettingsFiles::kAddSet, "1位数+2位数"},
        {SettingsFiles::kDecSet, "2位数-3位数"},
        {SettingsFiles::kDecSet, "4位数-4位数"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badLine);
        const bool addition = std::string(c.file) == SettingsFiles::kAddSet;
        if (addition)
            WriteKinds(c.file, {"2位数+1位数", "3位数+3位数", c.badLine});
        else
            WriteKinds(c.file, {"2位数-1位数", "3位数-3位数", c.badLine});
        try {
            // The casts give both branches the type void, as the two makers return different
            // pointer types.
            addition ? (void)MakeAdd() : (void)MakeDec();
            ADD_FAILURE() << "no error";
        } catch (const AppError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Bad problem kind in " + SetFile(c.file) + ", line 3: " + c.badLine);
        }
    }
}

TEST_F(EngineSettings, narrowButPossibleKindsAreTaken)
{
    // Each limit leaves very few pairs: above 17 there is only 9 + 9, and below 21 only 10 + 10.
    // The last kind needs 100 + 0, so 0 counts as a one-digit number.
    WriteKinds(SettingsFiles::kAddSet,
               {"1位数+1位数>17", "2位数+2位数=198", "2位数+2位数<21", "3位数+3位数=1998", "3位数+1位数=100"});
    EXPECT_EQ(MakeAdd()->GetKinds().size(), 5u);
}

TEST_F(EngineSettings, failedReloadKeepsPreviousKindsAndSwitches)
{
    WriteKinds(SettingsFiles::kAddSet, {"1位数+1位数>10(1硬币)"});
    WriteKinds(SettingsFiles::kDecSet, {"3位数-2位数(2硬币)"});
    WriteSwitches(false, true);
    auto engines = Engines();
    std::vector<std::vector<ProblemKind>> kindsBefore;
    for (const auto& engine : engines)
        kindsBefore.push_back(engine->GetKinds());

    // The first breaks the kinds with an empty line, the second leaves them valid but cuts
    // Basic.dat short, and the third has valid switches, both reversed, with impossible kinds.
    // Whichever part fails, the other must not be taken over either.
    const std::function<void()> breakages[] = {
        [&] { WriteKinds(SettingsFiles::kAddSet, {"2位数+2位数", ""});
              WriteKinds(SettingsFiles::kDecSet, {"2位数-2位数", ""}); },
        [&] { WriteKinds(SettingsFiles::kAddSet, {"2位数+2位数"});
              WriteKinds(SettingsFiles::kDecSet, {"2位数-2位数"});
              dir_.WriteLines("Set", SettingsFiles::kBasic, {"Children=0", "Alg=0,1,", "Hint=1"}); },
        [&] { WriteSwitches(true, false);
              dir_.WriteLines("Set", SettingsFiles::kAddSet, {Gbk("1位数+1位数>30")});
              dir_.WriteLines("Set", SettingsFiles::kDecSet, {Gbk("1位数-3位数")}); },
    };
    // The same engines go through all the breakages, so something wrongly kept from one would also
    // show in the next.
    for (size_t b = 0; b < std::size(breakages); ++b) {
        SCOPED_TRACE(b);
        breakages[b]();
        for (size_t e = 0; e < engines.size(); ++e) {
            EXPECT_THROW(engines[e]->LoadSettings(), AppError);
            EXPECT_EQ(engines[e]->GetKinds(), kindsBefore[e]);
            EXPECT_FALSE(engines[e]->GetHintOn());
            EXPECT_TRUE(engines[e]->GetMultiStepOn());
        }
    }
}

TEST_F(EngineSettings, missingFilesFailWithTheirPath)
{
    QFile::remove(QString::fromStdString(SetFile(SettingsFiles::kDecSet)));
    try {
        MakeDec();
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + SetFile(SettingsFiles::kDecSet));
    }
    // The addition kinds file is still there, so the missing Basic.dat is what the error has to
    // name.
    QFile::remove(QString::fromStdString(SetFile(SettingsFiles::kBasic)));
    try {
        MakeAdd();
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + SetFile(SettingsFiles::kBasic));
    }
}

TEST_F(EngineSettings, shortBasicFileFailsWithTheMissingLine)
{
    dir_.WriteLines("Set", SettingsFiles::kBasic, {"Children=0", "Alg=0,1,", "Hint=1"});
    try {
        MakeAdd();
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        // The index counts from 0, so 3 is the fourth line, the one for MultiStep.
        EXPECT_STREQ(e.what(), "List index out of bounds (3)");
    }
}
