// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineFixture.h"

#include <vector>

namespace {

// Feeds subtraction problems to TDec in two ways: one digit per column with both switches on, or
// the whole difference at once with both off. In the stepwise test the loop compares the lent
// ones, tries wrong digits, enters the right one and calls NextColumn until the problem is solved.
// Digits and Carries both run from the ones upwards and have one place more than the first
// operand; a 1 in Carries marks a column that has lent to the one below it.
struct StepCase {
    int32_t first;
    int32_t second;
    std::vector<int32_t> answers;             // one digit per column
    std::vector<std::vector<int32_t>> lends;  // Carries as each column comes up
    std::vector<int32_t> digits;              // at the end
};

// In 153 - 57 the ones give 13 - 7 = 6, the tens 14 - 5 = 9 after lending, and the hundreds 1 - 1
// = 0. That leading 0 has to be entered too, so only the spare place stays -1.
const StepCase kStepCases[] = {
    // Ones borrow from the tens; the tens have lent 1 and do not borrow.
    {52, 48, {4, 0}, {{0, 1, 0}, {0, 1, 0}}, {4, 0, -1}},
    // The tens have lent 1 and still borrow: 5 - 1 is less than 5.
    {153, 57, {6, 9, 0}, {{0, 1, 0, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}}, {6, 9, 0, -1}},
    // Borrowing across a 0.
    {100, 1, {9, 9, 0}, {{0, 1, 0, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}}, {9, 9, 0, -1}},
    {105, 98, {7, 0, 0}, {{0, 1, 0, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}}, {7, 0, 0, -1}},
    {7, 7, {0}, {{0, 0}}, {0, -1}},
    {86, 23, {3, 6}, {{0, 0, 0}, {0, 0, 0}}, {3, 6, -1}},
};

class SubtractionAnswers : public EngineTest {
protected:
    std::unique_ptr<TDec> StepEngine()
    {
        WriteSwitches(true, true);
        return MakeDec();
    }
};

} // namespace

TEST_F(SubtractionAnswers, stepByStepDecidesEachBorrowAndTakesOneDigitPerColumn)
{
    for (const StepCase& c : kStepCases) {
        SCOPED_TRACE(::testing::Message() << c.first << " - " << c.second);
        auto dec = StepEngine();
        dec->StartProblem(c.first, c.second);
        for (size_t column = 0; column < c.answers.size(); ++column) {
            SCOPED_TRACE(::testing::Message() << "column " << column);
            ASSERT_EQ(dec->GetCurrentColumn(), int32_t(column));
            // The column's own borrow is already decided when it comes up, before any answer to
            // it.
            EXPECT_EQ(dec->GetItem().Carries, c.lends[column]);
            // This has to be a copy, or the later comparison would set the item against itself.
            const rItem before = dec->GetItem();
            // Every other digit, and the same digit plus ten, is refused.
            for (int32_t wrong = 0; wrong <= 19; ++wrong) {
                if (wrong == c.answers[column])
                    continue;
                EXPECT_FALSE(dec->CheckAnswer(wrong)) << wrong;
            }
            EXPECT_EQ(dec->GetItem().Digits, before.Digits);
            // Each column gets its own time, so a progress mark left over from an earlier column
            // would show.
            ElapseTo(2000 * uint32_t(column + 1));
            ASSERT_TRUE(dec->CheckAnswer(c.answers[column]));
            EXPECT_EQ(dec->GetLastProgress(), kStartTick + 2000 * uint32_t(column + 1));
            if (!dec->IsSolved())
                dec->NextColumn();
        }
        EXPECT_TRUE(dec->IsSolved());
        // Step by step, the position stays on the last column; a whole answer moves it one past
        // the end.
        EXPECT_EQ(dec->GetCurrentColumn(), int32_t(c.answers.size()) - 1);
        EXPECT_EQ(dec->GetItem().Digits, c.digits);
        EXPECT_EQ(dec->GetItem().Carries, c.lends.back());
    }
}

TEST_F(SubtractionAnswers, wholeAnswerTakesOnlyTheDifferenceAndFillsItsOwnDigits)
{
    struct Case {
        int32_t first, second;
        std::vector<int32_t> wrong;
        std::vector<int32_t> digits;
    };
    // Several wrong values are slips in borrowing: 52 - 48 gives 14 if the lent ten is forgotten,
    // and 153 - 57 gives 106 if the tens do not borrow. Leading zeros are not written here, so 105
    // - 98 fills one place only.
    const Case cases[] = {
        {105, 98, {17, 107, 3, 70}, {7, -1, -1, -1}},
        {52, 48, {14, 40}, {4, -1, -1}},
        {153, 57, {106, 6}, {6, 9, -1, -1}},
        {7, 7, {7, 1}, {0, -1}},
        {999, 100, {89}, {9, 9, 8, -1}},
    };
    WriteSwitches(false, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << " - " << c.second);
        auto dec = MakeDec();
        dec->StartProblem(c.first, c.second);
        const std::vector<int32_t> lendsAtStart = dec->GetItem().Carries;
        for (const int32_t wrong : c.wrong)
            EXPECT_FALSE(dec->CheckAnswer(wrong)) << wrong;
        ASSERT_TRUE(dec->CheckAnswer(c.first - c.second));
        EXPECT_TRUE(dec->IsSolved());
        EXPECT_EQ(dec->GetCurrentColumn(), dec->GetColumnCount());
        EXPECT_EQ(dec->GetItem().Digits, c.digits);
        // Only the ones column's borrow is ever decided.
        EXPECT_EQ(dec->GetItem().Carries, lendsAtStart);
        // Once solved, even the right answer is refused.
        EXPECT_FALSE(dec->CheckAnswer(c.first - c.second));
    }
}

TEST_F(SubtractionAnswers, nextColumnNeverRunsPastTheHighestColumn)
{
    auto dec = StepEngine();
    dec->StartProblem(52, 48);
    for (int i = 0; i < 5; ++i)
        dec->NextColumn();
    EXPECT_EQ(dec->GetCurrentColumn(), 1);
    // The tens have 5 - 1 = 4 over 4, so moving there adds no further borrow.
    EXPECT_EQ(dec->GetItem().Carries, (std::vector<int32_t>{0, 1, 0}));
}
