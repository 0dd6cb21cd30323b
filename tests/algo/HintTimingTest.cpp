// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineFixture.h"

#include "platform/Ticks.h"

#include <vector>

namespace {

// Moves a frozen tick clock by hand to find out when a column's hint falls due: 5000 ticks after
// the last progress, and only if the column's own digits call for it. Carries and lent ones are
// left out of that decision. Each table row gives a problem and the answers that lead to the
// column in question; ExpectHintTiming starts it, enters them and measures from GetLastProgress.
// The clock is set back before each case, since the previous one leaves it far ahead.
struct HintCase {
    int32_t first;
    int32_t second;
    std::vector<int32_t> answers; // accepted column answers before the column in question
    bool explained;               // the column's digits call for the diagram
};

const HintCase kAdditionCases[] = {
    {6, 5, {}, true},
    {5, 5, {}, false},         // exactly 10: no hint
    {1, 2, {}, false},
    {38, 47, {}, true},
    {95, 17, {12}, false},     // 9 + 1 is 10; the carry coming in does not count
    {58, 67, {15}, true},      // 5 + 6
    {95, 7, {12}, false},      // 7 has no tens digit
    {7, 95, {12}, false},      // 7 has no tens digit
};

const HintCase kSubtractionCases[] = {
    {23, 5, {}, true},          // 3 over 5
    {55, 5, {}, false},         // 5 over 5
    {18, 9, {}, true},
    {153, 57, {6}, false},      // 5 over 5, though the column has lent 1 and borrows
    {52, 48, {4}, false},       // 5 over 4
    {15, 8, {7}, false},        // 8 has no tens digit
    {123, 45, {8}, true},       // 2 over 4
};

using HintTiming = EngineTest;

void ExpectHintTiming(TEngineBase& engine, const HintCase& c)
{
    SCOPED_TRACE(::testing::Message() << c.first << ", " << c.second << " after " << c.answers.size()
                                      << " columns");
    engine.StartProblem(c.first, c.second);
    // Every listed answer must be accepted, or the checks below would look at the wrong column.
    ASSERT_EQ(AnswerInOrder(engine, c.answers), int(c.answers.size()));
    const uint32_t from = engine.GetLastProgress();
    Ticks::FreezeForTest(from + 4999);
    EXPECT_FALSE(engine.HintDue());
    Ticks::FreezeForTest(from + 5000);
    EXPECT_EQ(engine.HintDue(), c.explained);
    // Long after the limit a due hint is still due, and a column that needs none has not gained
    // one.
    Ticks::FreezeForTest(from + 600000);
    EXPECT_EQ(engine.HintDue(), c.explained);
}

} // namespace

TEST_F(HintTiming, additionHintFallsDueAfterFiveSecondsOnAColumnSummingAboveTen)
{
    auto add = MakeAdd();
    for (const HintCase& c : kAdditionCases) {
        Ticks::FreezeForTest(kStartTick);
        ExpectHintTiming(*add, c);
    }
}

TEST_F(HintTiming, subtractionHintFallsDueAfterFiveSecondsWhereTheTopDigitIsSmaller)
{
    auto dec = MakeDec();
    for (const HintCase& c : kSubtractionCases) {
        Ticks::FreezeForTest(kStartTick);
        ExpectHintTiming(*dec, c);
    }
}

TEST_F(HintTiming, waitSurvivesTheWrapOfTheTickCounter)
{
    auto add = MakeAdd();
    auto dec = MakeDec();
    // The casts give both list elements one pointer type, which the braced list needs to be
    // deduced.
    for (TEngineBase* engine : {static_cast<TEngineBase*>(add.get()), static_cast<TEngineBase*>(dec.get())}) {
        // This is 4096 ticks before the wrap, so 4999 ticks later the counter reads 903. The wait
        // comes out right only as an unsigned difference, not by comparing against a stored end
        // time.
        Ticks::FreezeForTest(0xFFFFF000u);
        engine->StartProblem(16, 8); // 6 + 8, and 6 over 8
        Ticks::FreezeForTest(0xFFFFF000u + 4999u);
        EXPECT_FALSE(engine->HintDue());
        Ticks::FreezeForTest(0xFFFFF000u + 5000u); // past the wrap: 904
        EXPECT_TRUE(engine->HintDue());
    }
}

TEST_F(HintTiming, wrongAnswerKeepsTheWaitGoingAndRightColumnRestartsIt)
{
    auto add = MakeAdd();
    add->StartProblem(68, 57); // 8 + 7, then 6 + 5 + 1
    ElapseTo(3000);
    // A wrong answer at 3000 leaves the start of the wait alone, so the hint is still due at 5000.
    EXPECT_FALSE(add->CheckAnswer(5));
    ElapseTo(5000);
    EXPECT_TRUE(add->HintDue());
    // The accepted answer at 5000 starts a new wait, which ends at 10000 for the tens column.
    ASSERT_TRUE(add->CheckAnswer(15));
    add->NextColumn();
    EXPECT_FALSE(add->HintDue());
    ElapseTo(9999);
    EXPECT_FALSE(add->HintDue());
    ElapseTo(10000);
    EXPECT_TRUE(add->HintDue());
}

TEST_F(HintTiming, hintTimingLooksAtNoSwitch)
{
    WriteSwitches(false, false);
    auto dec = MakeDec();
    dec->StartProblem(23, 5);
    ElapseTo(5000);
    EXPECT_TRUE(dec->HintDue());
}
