// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Random.h"
#include "record/PracticePlanner.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>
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

const std::vector<PracticePlanner::Offer> kOffers{{0, '+', {"2位数+1位数", "2位数+2位数"}}, {1, '-', {"2位数-1位数"}}};

// The problem a plan sets: its own operands when it replays, else fixed ones
// of its kind that no replay in these tests uses.
AnswerRow Played(const Plan& plan, int64_t problem, bool correct)
{
    const PracticePlanner::Offer& offer = plan.engine == 0 ? kOffers[0] : kOffers[1];
    const char* kind = offer.kinds[plan.kind].c_str();
    if (plan.replay)
        return Answer(problem, offer.operation, kind, plan.first, plan.second, correct);
    return Answer(problem, offer.operation, kind, 90 + int32_t(plan.kind), 1, correct);
}

class PracticePlannerTest : public ::testing::Test {
protected:
    void SetUp() override { Rng::SeedForTest(7); }
    void TearDown() override { Rng::ResetForTest(); }

    // Chooses a problem and answers it; returns the plan.
    Plan Play(bool correct = true)
    {
        const Plan plan = planner.Choose(kOffers);
        planner.Note(Played(plan, ++problem, correct));
        return plan;
    }

    PracticePlanner planner;
    int64_t problem = 0;
};

bool IsReplayOf(const Plan& plan, size_t engine, int32_t first, int32_t second)
{
    return plan.replay && plan.engine == engine && plan.first == first && plan.second == second;
}

} // namespace

TEST_F(PracticePlannerTest, aWrongProblemComesBackAfterTwoOthersAndAtMostTwice)
{
    planner.Choose(kOffers);
    planner.Note(Answer(++problem, '-', "2位数-1位数", 52, 8, false));
    planner.Note(Answer(problem, '-', "2位数-1位数", 52, 8, false)); // counts once
    std::vector<int> returns;
    for (int i = 1; i <= 20; ++i) {
        const Plan plan = planner.Choose(kOffers);
        const bool cameBack = IsReplayOf(plan, 1, 52, 8);
        planner.Note(Played(plan, ++problem, !cameBack)); // wrong again when it comes back
        if (cameBack) {
            EXPECT_EQ(plan.kind, 0u);
            returns.push_back(i);
        }
    }
    EXPECT_EQ(returns, (std::vector<int>{3, 6}));
}

// A come-back chosen but not answered (the player quit or passed the turn)
// is still owed: it is chosen again until it is answered.
TEST_F(PracticePlannerTest, aComeBackStaysDueUntilItIsAnswered)
{
    planner.Note(Answer(++problem, '+', "2位数+2位数", 35, 48, false));
    Play();
    Play();
    EXPECT_TRUE(IsReplayOf(planner.Choose(kOffers), 0, 35, 48));
    EXPECT_TRUE(IsReplayOf(planner.Choose(kOffers), 0, 35, 48));
    EXPECT_TRUE(IsReplayOf(Play(), 0, 35, 48));
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(Play().replay);
}

TEST_F(PracticePlannerTest, aProblemComesBackOnlyWhileItsKindIsOffered)
{
    planner.Note(Answer(++problem, '+', "3位数+3位数", 123, 456, false));
    planner.Note(Answer(problem, '+', "3位数+3位数", 123, 456, true));
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(Play().replay);
}

// Problems set while the parents' switch was off take their places: a
// come-back whose place went by is not owed any more.
TEST_F(PracticePlannerTest, aComeBackPassedWhileTheSwitchWasOffIsDropped)
{
    planner.Note(Answer(++problem, '+', "2位数+2位数", 35, 48, false));
    for (int i = 0; i < 3; ++i)
        planner.Note(Answer(++problem, '+', "2位数+2位数", 11, 11, true)); // chosen without the planner
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(Play().replay);
}

TEST_F(PracticePlannerTest, pastMistakesLeanTheChoiceAndComeBackInTheirPlace)
{
    // Answered wrong as the last but one: one more problem and it is due.
    planner.Start({Answer(1, '+', "2位数+2位数", 35, 48, false), Answer(2, '+', "2位数+1位数", 35, 4, true)});
    problem = 2;
    EXPECT_EQ(planner.RecentMistakes('+', "2位数+2位数"), 1);
    EXPECT_EQ(planner.RecentMistakes('+', "2位数+1位数"), 0);
    EXPECT_EQ(planner.RecentMistakes('-', "2位数+2位数"), 0);
    EXPECT_FALSE(Play().replay);
    EXPECT_TRUE(IsReplayOf(Play(), 0, 35, 48));

    int leaned = 0;
    for (int i = 0; i < 600; ++i) {
        const Plan plan = planner.Choose(kOffers);
        leaned += !plan.replay && plan.engine == 0 && plan.kind == 1 ? 1 : 0;
    }
    // Evenly 2位数+2位数 would be one in four; with one mistake it is four
    // times its neighbour's share: 4 / 7 of the draws.
    EXPECT_GT(leaned, 600 / 2);
    EXPECT_LT(leaned, 600 * 2 / 3);
}

TEST_F(PracticePlannerTest, withoutMistakesEveryEntryAndKindKeepsItsShare)
{
    std::vector<int> counts(3, 0);
    for (int i = 0; i < 1200; ++i) {
        const Plan plan = planner.Choose(kOffers);
        ++counts[plan.engine == 0 ? plan.kind : 2];
    }
    // A half for each engine entry, split evenly among its kinds.
    EXPECT_NEAR(counts[0], 300, 60);
    EXPECT_NEAR(counts[1], 300, 60);
    EXPECT_NEAR(counts[2], 600, 80);
}

namespace {

// What the simulated game owes: the problem answered wrong and how often it
// has come back.
struct Owed {
    AnswerRow problem;
    int returns = 1;
};

// The newest `count` answers, oldest first, as the record gives them.
std::vector<AnswerRow> Newest(const std::vector<AnswerRow>& record, size_t count)
{
    const size_t from = record.size() > count ? record.size() - count : 0;
    return {record.begin() + std::ptrdiff_t(from), record.end()};
}

} // namespace

// A child plays thousands of seeded problems: one in three answered wrong,
// now and then a run of many wrong in a row, the game quit and started again
// (the planner rebuilt from the newest answers of the record), a problem left
// unanswered. Every problem answered wrong comes back exactly kComeBackAfter
// answered problems later, and one answered wrong again once more; nothing
// else comes back.
TEST_F(PracticePlannerTest, everyWrongProblemComesBackInItsPlaceOverThousandsOfProblems)
{
    std::mt19937 child(2024);
    const auto chance = [&](int inHundred) { return int(child() % 100) < inHundred; };
    std::vector<AnswerRow> record;
    std::map<int64_t, Owed> owed; // by the answered count it is due at
    int64_t answered = 0;
    int cameBack = 0;
    int restartsWithOneOwed = 0;
    int wrongRun = 0;
    for (int step = 0; step < 6000; ++step) {
        if (chance(3)) {
            restartsWithOneOwed += owed.empty() ? 0 : 1;
            planner.Start(Newest(record, 60));
        }
        const Plan plan = planner.Choose(kOffers);
        if (chance(2))
            continue; // left unanswered
        ++answered;
        AnswerRow answer = Played(plan, ++problem, true);
        if (!plan.replay) { // operands of its kind, different every time
            answer.first = 10 + int32_t(child() % 90);
            answer.second = int32_t(child() % (answer.operation == '-' ? 10 : 90));
        }
        const auto due = owed.find(answered);
        ASSERT_EQ(plan.replay, due != owed.end()) << "problem " << answered;
        if (due != owed.end()) {
            EXPECT_EQ(std::tie(answer.operation, answer.first, answer.second),
                      std::tie(due->second.problem.operation, due->second.problem.first, due->second.problem.second));
            ++cameBack;
        }
        if (wrongRun == 0 && chance(2))
            wrongRun = 8;
        const bool wrong = wrongRun > 0 ? (--wrongRun, true) : chance(33);
        answer.correct = !wrong;
        // A wrong problem is answered wrong one to three times, then right.
        for (uint32_t tries = wrong ? 1 + child() % 3 : 0; tries > 0; --tries) {
            record.push_back(answer);
            planner.Note(answer);
        }
        answer.correct = true;
        record.push_back(answer);
        planner.Note(answer);
        const int returns = due == owed.end() ? 1 : due->second.returns + 1;
        if (due != owed.end())
            owed.erase(due);
        if (wrong && returns <= PracticePlanner::kMaxReturns)
            owed[answered + PracticePlanner::kComeBackAfter] = {answer, returns};
    }
    // The simulation met what it is meant to: many come-backs, and restarts
    // while one was owed.
    EXPECT_GT(cameBack, 1000);
    EXPECT_GT(restartsWithOneOwed, 50);
}
