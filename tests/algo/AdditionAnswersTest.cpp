// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineFixture.h"

#include <vector>

namespace {

// One accepted column answer, what must be refused just before it, and where
// the problem then stands.
struct ColumnStep {
    int32_t wrong;
    int32_t right;
};

struct StepCase {
    int32_t first;
    int32_t second;
    std::vector<ColumnStep> steps;
    // Lowest place first, with one extra slot that stays -1 even after a final carry: 95 + 17 =
    // 112 ends as {2, 1, -1}.
    std::vector<int32_t> digits;  // at the end
    // Entry i is what column i hands on to the next, so the leading 1 of 112 is found here, in
    // entry 1, and not among the digits.
    std::vector<int32_t> carries; // at the end
};

const StepCase kStepCases[] = {
    // The column answer is the whole column sum, not only its last digit.
    {7, 8, {{5, 15}}, {5, -1}, {1, 0}},
    {95, 17, {{2, 12}, {1, 11}}, {2, 1, -1}, {1, 1, 0}},
    {95, 7, {{2, 12}, {9, 10}}, {2, 0, -1}, {1, 1, 0}},
    {999, 999, {{8, 18}, {9, 19}, {18, 19}}, {8, 9, 9, -1}, {1, 1, 1, 0}},
    {40, 50, {{1, 0}, {10, 9}}, {0, 9, -1}, {0, 0, 0}},
};

class AdditionAnswers : public EngineTest {
protected:
    std::unique_ptr<TAdd> StepEngine()
    {
        // The switches must be in Basic.dat before the engine is made, because it reads them while
        // it is constructed.
        WriteSwitches(true, true);
        return MakeAdd();
    }
    std::unique_ptr<TAdd> WholeEngine()
    {
        WriteSwitches(false, false);
        return MakeAdd();
    }
};

} // namespace

TEST_F(AdditionAnswers, stepByStepTakesEachColumnSumWithItsCarry)
{
    for (const StepCase& c : kStepCases) {
        SCOPED_TRACE(::testing::Message() << c.first << " + " << c.second);
        auto add = StepEngine();
        add->StartProblem(c.first, c.second);
        for (size_t column = 0; column < c.steps.size(); ++column) {
            ASSERT_EQ(add->GetCurrentColumn(), int32_t(column));
            ASSERT_FALSE(add->IsSolved());
            // The clock moves on before each column, so a progress stamp renewed by a refused
            // answer would differ from the one left by the previous step.
            ElapseTo(1000 * uint32_t(column + 1));
            const rItem before = add->GetItem();
            const uint32_t progressBefore = add->GetLastProgress();
            EXPECT_FALSE(add->CheckAnswer(c.steps[column].wrong));
            EXPECT_EQ(add->GetItem().Digits, before.Digits);
            EXPECT_EQ(add->GetItem().Carries, before.Carries);
            EXPECT_EQ(add->GetLastProgress(), progressBefore);
            ASSERT_TRUE(add->CheckAnswer(c.steps[column].right));
            EXPECT_EQ(add->GetLastProgress(), kStartTick + 1000 * uint32_t(column + 1));
            // Moving on is the caller's step.
            EXPECT_EQ(add->GetCurrentColumn(), int32_t(column));
            // NextColumn is skipped after the last answer, which is why the current column is then
            // still the highest one and not one past it.
            if (!add->IsSolved())
                add->NextColumn();
        }
        EXPECT_TRUE(add->IsSolved());
        EXPECT_EQ(add->GetCurrentColumn(), int32_t(c.steps.size()) - 1);
        EXPECT_EQ(add->GetItem().Digits, c.digits);
        EXPECT_EQ(add->GetItem().Carries, c.carries);
    }
}

// In this mode a column sum such as 12 for 95 + 17 is refused, and so are the single digit 2 and
// the near miss 111. The carry out of the ones is not recorded: the carries end as {0, 1, 0},
// where the step mode gives {1, 1, 0}.
TEST_F(AdditionAnswers, wholeAnswerTakesOnlyTheSumAndKeepsOnlyTheFinalCarry)
{
    struct Case {
        int32_t first, second;
        std::vector<int32_t> wrong;
        std::vector<int32_t> digits, carries;
    };
    const Case cases[] = {
        {95, 17, {12, 2, 11, 111, 1120}, {2, 1, -1}, {0, 1, 0}},
        {999, 999, {998, 19998}, {8, 9, 9, -1}, {0, 0, 1, 0}},
        {7, 8, {5}, {5, -1}, {1, 0}},
        {12, 30, {24}, {2, 4, -1}, {0, 0, 0}},
        {0, 0, {10}, {0, -1}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << " + " << c.second);
        auto add = WholeEngine();
        // The previous case left the clock at 3000, so it goes back before StartProblem stamps the
        // progress.
        ElapseTo(0);
        add->StartProblem(c.first, c.second);
        ElapseTo(3000);
        for (const int32_t wrong : c.wrong)
            EXPECT_FALSE(add->CheckAnswer(wrong)) << wrong;
        EXPECT_EQ(add->GetCurrentColumn(), 0);
        ASSERT_TRUE(add->CheckAnswer(c.first + c.second));
        EXPECT_TRUE(add->IsSolved());
        // A whole answer puts the current column one past the highest, unlike the step mode, which
        // stays on the last column.
        EXPECT_EQ(add->GetCurrentColumn(), add->GetColumnCount());
        EXPECT_EQ(add->GetItem().Digits, c.digits);
        EXPECT_EQ(add->GetItem().Carries, c.carries);
        // The answer came at 3000 ms, yet the stamp is still that of StartProblem: solving in one
        // go does not renew it.
        EXPECT_EQ(add->GetLastProgress(), kStartTick);
    }
}

TEST_F(AdditionAnswers, solvedProblemTakesNoMoreAnswersAndStaysPut)
{
    for (const bool stepByStep : {true, false}) {
        SCOPED_TRACE(stepByStep ? "step by step" : "whole answer");
        auto add = stepByStep ? StepEngine() : WholeEngine();
        // With a single column, 15 is both the column sum and the whole sum, so the same answer
        // solves the problem in either mode.
        add->StartProblem(7, 8);
        ASSERT_TRUE(add->CheckAnswer(15));
        const rItem solved = add->GetItem();
        const int32_t column = add->GetCurrentColumn();
        for (const int32_t value : {15, 5, 1, 0}) {
            EXPECT_FALSE(add->CheckAnswer(value));
            add->NextColumn();
        }
        EXPECT_TRUE(add->IsSolved());
        EXPECT_EQ(add->GetCurrentColumn(), column);
        EXPECT_EQ(add->GetItem().Digits, solved.Digits);
        EXPECT_EQ(add->GetItem().Carries, solved.Carries);
    }
}

TEST_F(AdditionAnswers, nextColumnNeverRunsPastTheHighestColumn)
{
    auto add = StepEngine();
    add->StartProblem(45, 12);
    for (int i = 0; i < 5; ++i)
        add->NextColumn();
    EXPECT_EQ(add->GetCurrentColumn(), 1);
    // The current column is the tens, 4 + 1. Its answer solves the problem although the ones were
    // passed over without an answer.
    EXPECT_TRUE(add->CheckAnswer(5));
    EXPECT_TRUE(add->IsSolved());
}

TEST_F(AdditionAnswers, newProblemStartsFresh)
{
    auto add = StepEngine();
    add->StartProblem(999, 999);
    AnswerInOrder(*add, {18, 19, 19});
    ASSERT_TRUE(add->IsSolved());
    ElapseTo(7000);
    add->StartProblem(5, 3);
    EXPECT_FALSE(add->IsSolved());
    EXPECT_EQ(add->GetColumnCount(), 1);
    EXPECT_EQ(add->GetCurrentColumn(), 0);
    // The lists shrink from the four entries of 999 + 999 to one column plus the extra slot, with
    // -1 for a digit not yet answered.
    EXPECT_EQ(add->GetItem().Digits, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(add->GetItem().Carries, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(add->GetLastProgress(), kStartTick + 7000);
}
