#include "platform/Random.h"
#include "record/PracticePlanner.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Plan = PracticePlanner::Plan;

AnswerRow Answer(int64_t problem, char op, const char* kind, int32_t first, int32_t second, bool correct)
{
    AnswerRow row;
    row.problem = problem;
    row.operation = op;
    row.kind = kind;
    row.first = first;
    row.second = second;
    row.correct = correct;
    return row;
}

class PracticePlannerTest : public ::testing::Test {
protected:
    void SetUp() override { Rng::SeedForTest(7); }
    void TearDown() override { Rng::ResetForTest(); }

    const std::vector<PracticePlanner::Offer> offers{{0, '+', {"2位数+1位数", "2位数+2位数"}},
                                                     {1, '-', {"2位数-1位数"}}};
    PracticePlanner planner;
};

bool IsReplayOf(const Plan& plan, size_t engine, int32_t first, int32_t second)
{
    return plan.replay && plan.engine == engine && plan.first == first && plan.second == second;
}

} // namespace

TEST_F(PracticePlannerTest, aWrongProblemComesBackAfterTwoOthersAndAtMostTwice)
{
    int64_t problem = 0;
    planner.Choose(offers);
    planner.Note(Answer(++problem, '-', "2位数-1位数", 52, 8, false));
    planner.Note(Answer(problem, '-', "2位数-1位数", 52, 8, false)); // counts once
    std::vector<int> returns;
    for (int i = 1; i <= 20; ++i) {
        const Plan plan = planner.Choose(offers);
        ++problem;
        if (IsReplayOf(plan, 1, 52, 8)) {
            EXPECT_EQ(plan.kind, 0u);
            returns.push_back(i);
            planner.Note(Answer(problem, '-', "2位数-1位数", 52, 8, false)); // wrong again
        }
    }
    EXPECT_EQ(returns, (std::vector<int>{3, 6}));
}

TEST_F(PracticePlannerTest, aProblemComesBackOnlyWhileItsKindIsOffered)
{
    planner.Choose(offers);
    planner.Note(Answer(1, '+', "3位数+3位数", 123, 456, false));
    planner.Note(Answer(1, '+', "3位数+3位数", 123, 456, true));
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(planner.Choose(offers).replay);
}

TEST_F(PracticePlannerTest, pastMistakesLeanTheChoiceAndComeBack)
{
    planner.Start({Answer(1, '+', "2位数+2位数", 35, 48, false), Answer(2, '+', "2位数+1位数", 35, 4, true)});
    EXPECT_EQ(planner.RecentMistakes('+', "2位数+2位数"), 1);
    EXPECT_EQ(planner.RecentMistakes('+', "2位数+1位数"), 0);
    EXPECT_EQ(planner.RecentMistakes('-', "2位数+2位数"), 0);

    int leaned = 0;
    bool cameBack = false;
    for (int i = 0; i < 600; ++i) {
        const Plan plan = planner.Choose(offers);
        cameBack = cameBack || IsReplayOf(plan, 0, 35, 48);
        leaned += !plan.replay && plan.engine == 0 && plan.kind == 1 ? 1 : 0;
    }
    EXPECT_TRUE(cameBack);
    // Evenly 2位数+2位数 would be one in four; with one mistake it is four
    // times its neighbour's share: 4 / 7 of the draws.
    EXPECT_GT(leaned, 600 / 2);
    EXPECT_LT(leaned, 600 * 2 / 3);
}

TEST_F(PracticePlannerTest, withoutMistakesEveryEntryAndKindKeepsItsShare)
{
    std::vector<int> counts(3, 0);
    for (int i = 0; i < 1200; ++i) {
        const Plan plan = planner.Choose(offers);
        ++counts[plan.engine == 0 ? plan.kind : 2];
    }
    // A half for each engine entry, split evenly among its kinds.
    EXPECT_NEAR(counts[0], 300, 60);
    EXPECT_NEAR(counts[1], 300, 60);
    EXPECT_NEAR(counts[2], 600, 80);
}
