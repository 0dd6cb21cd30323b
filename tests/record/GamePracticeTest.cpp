// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "algo/TEngineBase.h"
#include "platform/Random.h"
#include "platform/Ticks.h"
#include "record/PracticeRecord.h"
#include "record/PracticeSession.h"
#include "record/RecordSchema.h"
#include "scene/TMainClass.h"
#include "support/TempAppDir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace {

struct NoSink : FrameSink {
    void ShowFrame(int, int, const std::vector<PixelRect>&) override {}
};

const WindowGeometry kScreen{1024, 768, {293, 663, 665, 105}, {10, 10, 129, 195}, {0, 605, 219, 163}};
constexpr uint32_t kShown = 500000;

// The game state and its practice on a temporary AppDir, answering as the
// turn handler does: the engine judges, then the answer goes to the practice.
class GamePracticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.CopyGameData();
        dir.WriteLines("Set", "Money.dat", GbkLines({"我=0,0", "弟弟=0,0", "爸爸=0,0", "姐姐=0,0"}));
        Ticks::FreezeForTest(kShown);
    }
    void TearDown() override
    {
        game.reset();
        practice.reset();
        Ticks::ResetForTest();
        Rng::ResetForTest();
    }
    void Basic(bool multiStep, const char* alg = "Alg=0,1,")
    {
        dir.WriteLines("Set", "Basic.dat",
                       {"Children=0", alg, multiStep ? "Hint=1" : "Hint=0", multiStep ? "MultiStep=1" : "MultiStep=0"});
    }
    void Kinds(std::initializer_list<const char*> add, std::initializer_list<const char*> dec)
    {
        dir.WriteLines("Set", "AddSet.Dat", GbkLines(add));
        dir.WriteLines("Set", "DecSet.Dat", GbkLines(dec));
    }
    void Make()
    {
        game.reset();
        practice = std::make_unique<PracticeSession>(dir.File("Set", "Practice.db"));
        game = std::make_unique<TMainClass>(kScreen, sink, practice.get());
    }
    TEngineBase& Engine(size_t index) { return dynamic_cast<TEngineBase&>(game->Engine(index)); }
    // Sets `first` op `second` on engine `index`, as a new problem of the game.
    void Set(size_t index, int32_t first, int32_t second)
    {
        Ticks::FreezeForTest(kShown);
        game->CurrentEngine = &game->Engine(index);
        game->NewProblem();
        Engine(index).StartProblem(first, second);
    }
    bool Answer(int32_t value, uint32_t afterMs)
    {
        Ticks::FreezeForTest(kShown + afterMs);
        const bool right = game->CurrentEngine->CheckAnswer(value);
        practice->Judged(game->CurrentPracticePlayer(), *game->CurrentEngine, game->HintOpacity() > 0);
        if (right && !game->CurrentEngine->IsSolved())
            game->CurrentEngine->NextColumn();
        return right;
    }
    std::vector<AnswerRow> Rows(int32_t slot = 0, const char* player = "我")
    {
        return practice->Record().RecentAnswers(slot, player, 100);
    }

    TempAppDir dir;
    NoSink sink;
    std::unique_ptr<PracticeSession> practice;
    std::unique_ptr<TMainClass> game;
};

AnswerRow Expected(char op, int32_t first, int32_t second, bool stepMode, int32_t column, int32_t expected,
                   int32_t given, bool solved, double seconds, Mistake mistake)
{
    AnswerRow row;
    row.player = "我";
    row.operation = op;
    row.first = first;
    row.second = second;
    row.stepMode = stepMode;
    row.hintsOn = stepMode;
    row.column = column;
    row.expected = expected;
    row.given = given;
    row.correct = given == expected;
    row.solved = solved;
    row.seconds = seconds;
    row.mistake = mistake;
    return row;
}

// What the game writes, with the fields that vary from run to run (time,
// problem number, kind) checked apart.
void ExpectRows(std::vector<AnswerRow> rows, const std::vector<AnswerRow>& expected)
{
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(rows[i - 1].answeredAt, rows[i].answeredAt);
    const int64_t problem = rows.front().problem;
    for (AnswerRow& row : rows) {
        EXPECT_GT(row.answeredAt, 0);
        EXPECT_EQ(row.problem, problem);
        row.answeredAt = 0;
        row.problem = 0;
        row.kind.clear();
    }
    EXPECT_EQ(rows, expected);
}

} // namespace

TEST_F(GamePracticeTest, stepByStepAnswersAreWrittenColumnByColumnWithTheirMistakes)
{
    Basic(true);
    Kinds({"2位数+2位数"}, {"2位数-2位数"});
    Make();
    Set(0, 35, 48);
    EXPECT_FALSE(Answer(12, 2000));
    EXPECT_TRUE(Answer(13, 3500));
    EXPECT_FALSE(Answer(7, 4000)); // 1500 ms after the ones were accepted
    EXPECT_TRUE(Answer(8, 6000));
    ExpectRows(Rows(), {Expected('+', 35, 48, true, 0, 13, 12, false, 2.0, Mistake::OffByOne),
                        Expected('+', 35, 48, true, 0, 13, 13, false, 3.5, Mistake::None),
                        Expected('+', 35, 48, true, 1, 8, 7, false, 0.5, Mistake::ForgotCarry),
                        Expected('+', 35, 48, true, 1, 8, 8, true, 2.5, Mistake::None)});

    Set(1, 52, 48);
    EXPECT_FALSE(Answer(6, 1000));
    const std::vector<AnswerRow> rows = Rows();
    EXPECT_NE(rows.back().problem, rows.front().problem);
    EXPECT_EQ(rows.back().kind, "2位数-2位数");
    EXPECT_EQ(rows.back().mistake, Mistake::ForgotBorrow);
    EXPECT_EQ(rows.back().operation, '-');
}

TEST_F(GamePracticeTest, wholeAnswersAreWrittenWithoutAColumn)
{
    Basic(false);
    Kinds({"2位数+2位数"}, {"2位数-2位数"});
    Make();
    Set(1, 52, 48);
    EXPECT_FALSE(Answer(14, 4000));
    EXPECT_TRUE(Answer(4, 9000));
    ExpectRows(Rows(), {Expected('-', 52, 48, false, -1, 4, 14, false, 4.0, Mistake::BorrowNotLowered),
                        Expected('-', 52, 48, false, -1, 4, 4, true, 9.0, Mistake::None)});
}

TEST_F(GamePracticeTest, theKindTheHintAndThePlayerAreTheOnesInPlay)
{
    Basic(true);
    Kinds({"1位数+1位数>10(1硬币)"}, {"2位数-2位数"});
    Make();
    game->CurrentEngine = &game->Engine(0);
    game->NewProblem();
    game->SetHintOpacity(35); // fading in
    Answer(99, 6000);
    game->SetPlayerIndex(3); // 爸爸, line 2 of Money.dat
    game->SetHintOpacity(0);
    Answer(98, 7000);

    const std::vector<AnswerRow> child = Rows(0, "我");
    ASSERT_EQ(child.size(), 1u);
    EXPECT_EQ(child[0].kind, "1位数+1位数>10");
    EXPECT_TRUE(child[0].hintShown);
    const std::vector<AnswerRow> father = Rows(2, "爸爸");
    ASSERT_EQ(father.size(), 1u);
    EXPECT_FALSE(father[0].hintShown);
    EXPECT_EQ(father[0].given, 98);
}

TEST_F(GamePracticeTest, aRecordThatCannotBeOpenedLeavesTheGameAndTheLedgerAlone)
{
    Basic(true);
    Kinds({"2位数+2位数"}, {"2位数-2位数"});
    QDir().mkpath(QString::fromStdString(dir.File("Set", "Practice.db")));
    const std::string ledger = dir.ReadBytes("Set", "Money.dat");
    Make();
    EXPECT_NE(practice->Record().Trouble(), "");
    Set(0, 35, 48);
    EXPECT_FALSE(Answer(12, 1000));
    EXPECT_TRUE(Answer(13, 2000));
    EXPECT_EQ(Engine(0).GetCurrentColumn(), 1);
    EXPECT_EQ(dir.ReadBytes("Set", "Money.dat"), ledger);
}

namespace {

using Problem = std::tuple<char, int32_t, int32_t>;

// The problems a seeded game sets, one after another, as the frame timer
// sets them.
std::vector<Problem> Problems(TMainClass& game, int count)
{
    std::vector<Problem> problems;
    for (int i = 0; i < count; ++i) {
        game.ChooseEngine();
        game.NewProblem();
        const auto& engine = dynamic_cast<const TEngineBase&>(*game.CurrentEngine);
        problems.emplace_back(engine.Operation(), engine.GetItem().First, engine.GetItem().Second);
    }
    return problems;
}

} // namespace

class LeaningChoiceTest : public GamePracticeTest {
protected:
    void SetUp() override
    {
        GamePracticeTest::SetUp();
        Basic(true, "Alg=0,0,1,");
        Kinds({"2位数+1位数", "2位数+2位数", "3位数+2位数"}, {"2位数-1位数", "3位数-3位数"});
    }
    // A record with the lean option as given, and mistakes on 2位数-1位数
    // unless told otherwise.
    void Record(const char* lean, bool mistakes = true)
    {
        PracticeRecord record(dir.File("Set", "Practice.db"));
        for (int problem = 1; mistakes && problem <= 4; ++problem) {
            AnswerRow row;
            row.player = "我";
            row.problem = problem;
            row.operation = '-';
            row.kind = "2位数-1位数";
            row.first = 40 + problem;
            row.second = 7;
            row.expected = row.first - row.second;
            row.given = 1;
            row.mistake = Mistake::Other;
            record.Add(row);
        }
        if (lean != nullptr)
            record.SetOption(kLeanPracticeOption, lean);
    }
    std::vector<Problem> Run(int count)
    {
        Rng::SeedForTest(424242);
        Make();
        std::vector<Problem> problems = Problems(*game, count);
        game.reset();
        practice.reset();
        return problems;
    }
};

// Off, the game draws exactly as it does without any record: the same
// problems from the same seed.
TEST_F(LeaningChoiceTest, offTheChoiceIsTheSameAsWithoutARecord)
{
    QDir().mkpath(QString::fromStdString(dir.File("Set", "Practice.db")));
    const std::vector<Problem> withoutRecord = Run(40);
    QDir().rmdir(QString::fromStdString(dir.File("Set", "Practice.db")));

    Record(nullptr);
    EXPECT_EQ(Run(40), withoutRecord);
    Record("0");
    EXPECT_EQ(Run(40), withoutRecord);
    Record("1");
    EXPECT_NE(Run(40), withoutRecord);
}

TEST_F(LeaningChoiceTest, onTheKindWithRecentMistakesIsSetMoreOften)
{
    Record("1");
    int leaned = 0;
    const std::vector<Problem> problems = Run(300);
    for (const auto& [op, first, second] : problems)
        leaned += op == '-' && first < 100 ? 1 : 0;
    // Without mistakes 2位数-1位数 is one problem in six (1/3 subtraction,
    // half of it this kind); four recent mistakes make it 13 times as likely
    // as its neighbour.
    EXPECT_GT(leaned, 300 / 6 * 2) << leaned;
}

namespace {

class ComeBackTest : public LeaningChoiceTest {
protected:
    // Sets the next problem as the frame timer does and answers it: wrong
    // once when told, then right column by column.
    Problem Play(bool wrongFirst = false)
    {
        game->ChooseEngine();
        game->NewProblem();
        TEngineBase& engine = *game->CurrentEngine;
        if (wrongFirst)
            Answer(1000, 1000);
        while (!engine.IsSolved()) {
            engine.CheckAnswer(-1); // not handed on: it only tells the column's answer
            Answer(engine.LastJudgement().expected, 1000);
        }
        return {engine.Operation(), engine.GetItem().First, engine.GetItem().Second};
    }
};

} // namespace

TEST_F(ComeBackTest, aProblemAnsweredWrongComesBackThreeProblemsLater)
{
    Record("1", false);
    Rng::SeedForTest(99);
    Make();
    const Problem wrong = Play(true);
    EXPECT_NE(Play(), wrong);
    EXPECT_NE(Play(), wrong);
    EXPECT_EQ(Play(), wrong);
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(Play(), wrong);
}

// Quit one problem after the mistake: started again, the game still owes it
// two problems later, counted from the record.
TEST_F(ComeBackTest, aProblemAnsweredWrongComesBackInItsPlaceAfterARestart)
{
    Record("1", false);
    Rng::SeedForTest(99);
    Make();
    const Problem wrong = Play(true);
    EXPECT_NE(Play(), wrong);
    Make();
    EXPECT_NE(Play(), wrong);
    EXPECT_EQ(Play(), wrong);
}

// Five mistakes in a row: each comes back three problems after it.
TEST_F(ComeBackTest, mistakesInARowEachComeBackInTheirPlace)
{
    Record("1", false);
    Rng::SeedForTest(5);
    Make();
    std::vector<Problem> wrong;
    for (int i = 0; i < 5; ++i)
        wrong.push_back(Play(true)); // three new, then the first two come back and are wrong again
    std::vector<Problem> later;
    for (int i = 0; i < 4; ++i)
        later.push_back(Play());
    EXPECT_EQ(wrong[3], wrong[0]);
    EXPECT_EQ(wrong[4], wrong[1]);
    EXPECT_EQ(later[0], wrong[2]);
    EXPECT_EQ(later[1], wrong[0]); // answered wrong on its first return: once more
    EXPECT_EQ(later[2], wrong[1]);
    for (const Problem& problem : wrong)
        EXPECT_NE(later[3], problem);
}
