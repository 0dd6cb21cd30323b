#include "mistakes/NameMistake.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ColumnCase {
    char op;
    int32_t first;
    int32_t second;
    int32_t column;
    int32_t given;
    Mistake expected;
};

// Step by step, a column is answered with what comes in included: 7 + 8 in
// the ones is answered 15, and the tens of 35 + 48 with 3 + 4 + 1 = 8.
const ColumnCase kColumnCases[] = {
    {'+', 7, 8, 0, 15, Mistake::None},
    {'+', 7, 8, 0, 5, Mistake::ForgotCarry},        // only the ones digit, nothing carried on
    {'+', 35, 48, 1, 7, Mistake::ForgotCarry},      // 3 + 4 without the 1 from the ones
    {'+', 35, 41, 1, 8, Mistake::ExtraCarry},       // 3 + 4 + 1 though 5 + 1 makes no ten
    {'+', 35, 48, 1, 9, Mistake::OffByOne},         // a carry came in: one more is no extra carry
    {'+', 7, 8, 0, 16, Mistake::OffByOne},          // nothing comes into the ones
    {'+', 35, 41, 0, 4, Mistake::WrongOperation},   // 5 - 1
    {'+', 52, 31, 0, 8, Mistake::OtherColumn},      // the tens' 5 + 3
    {'+', 35, 48, 0, 31, Mistake::DigitsSwapped},   // 13 written backwards
    {'+', 52, 31, 0, 9, Mistake::Other},
    {'-', 52, 48, 0, 4, Mistake::None},
    {'-', 52, 48, 0, 6, Mistake::ForgotBorrow},     // 8 - 2
    {'-', 52, 48, 1, 1, Mistake::BorrowNotLowered}, // 5 - 4, the 1 lent to the ones not taken off
    {'-', 52, 48, 0, 10, Mistake::WrongOperation},  // 2 + 8
    {'-', 52, 48, 0, 3, Mistake::OffByOne},
    {'-', 153, 57, 1, 1, Mistake::ForgotBorrow},    // 5 - (5 - 1)
    {'-', 153, 57, 1, 0, Mistake::ForgotBorrow},    // 5 - 5
    {'-', 153, 57, 1, 10, Mistake::BorrowNotLowered},
    {'-', 100, 1, 1, 10, Mistake::BorrowNotLowered}, // borrowing across a 0
    {'-', 86, 23, 0, 6, Mistake::OtherColumn},       // the tens' 8 - 2
    {'-', 93, 21, 1, 11, Mistake::WrongOperation},   // 9 + 2
    {'-', 93, 21, 1, 4, Mistake::Other},
    {'+', 7, 8, 3, 15, Mistake::Other},              // no such column
};

struct WholeCase {
    char op;
    int32_t first;
    int32_t second;
    int32_t given;
    Mistake expected;
};

const WholeCase kWholeCases[] = {
    {'+', 35, 48, 83, Mistake::None},
    {'+', 35, 48, 73, Mistake::ForgotCarry},
    {'+', 95, 17, 102, Mistake::ForgotCarry},     // the ones' carry left out
    {'+', 95, 17, 12, Mistake::ForgotCarry},      // the leading 1 left out
    {'+', 99, 1, 90, Mistake::ForgotCarry},
    {'+', 7, 8, 5, Mistake::ForgotCarry},
    {'+', 23, 41, 74, Mistake::ExtraCarry},
    {'+', 23, 41, 65, Mistake::OffByOne},         // nothing comes into the ones
    {'+', 35, 48, 84, Mistake::OffByOne},
    {'+', 35, 48, 38, Mistake::DigitsSwapped},
    {'+', 7, 8, 51, Mistake::DigitsSwapped},
    {'+', 123, 456, 597, Mistake::DigitsSwapped}, // two neighbours exchanged
    {'+', 35, 48, 13, Mistake::WrongOperation},   // 48 - 35
    {'+', 35, 4, 75, Mistake::OtherColumn},       // the 4 set under the 3
    {'+', 35, 48, 50, Mistake::Other},
    {'-', 52, 48, 4, Mistake::None},
    {'-', 52, 48, 16, Mistake::ForgotBorrow},     // 8 - 2 and 5 - 4
    {'-', 52, 48, 14, Mistake::BorrowNotLowered},
    {'-', 52, 48, 100, Mistake::WrongOperation},
    {'-', 52, 48, 5, Mistake::OffByOne},
    {'-', 57, 3, 27, Mistake::OtherColumn},       // the 3 set under the 5
    {'-', 65, 21, 45, Mistake::OffByOne},
    {'-', 65, 21, 80, Mistake::Other},
    {'-', 40, 20, 20, Mistake::None},
};

std::string Name(Mistake mistake)
{
    return mistake == Mistake::None ? "none" : std::string(MistakeKey(mistake));
}

} // namespace

TEST(NameMistakeTest, aWrongColumnIsNamedByTheMostSpecificMistakeThatFits)
{
    for (const ColumnCase& c : kColumnCases) {
        SCOPED_TRACE(std::to_string(c.first) + c.op + std::to_string(c.second) + ", column " +
                     std::to_string(c.column) + ", given " + std::to_string(c.given));
        EXPECT_EQ(Name(NameColumnMistake(c.op, c.first, c.second, c.column, c.given)), Name(c.expected));
    }
}

TEST(NameMistakeTest, aWrongWholeAnswerIsNamedByTheMostSpecificMistakeThatFits)
{
    for (const WholeCase& c : kWholeCases) {
        SCOPED_TRACE(std::to_string(c.first) + c.op + std::to_string(c.second) + ", given " + std::to_string(c.given));
        EXPECT_EQ(Name(NameWholeMistake(c.op, c.first, c.second, c.given)), Name(c.expected));
    }
}

TEST(NameMistakeTest, everyMistakeHasAStoredKeyAndWordsForParents)
{
    for (const Mistake mistake : {Mistake::ForgotCarry, Mistake::ExtraCarry, Mistake::ForgotBorrow,
                                  Mistake::BorrowNotLowered, Mistake::WrongOperation, Mistake::OffByOne,
                                  Mistake::DigitsSwapped, Mistake::OtherColumn, Mistake::Other}) {
        SCOPED_TRACE(std::string(MistakeKey(mistake)));
        EXPECT_EQ(MistakeFromKey(MistakeKey(mistake)), mistake);
        EXPECT_FALSE(MistakeName(mistake).empty());
        EXPECT_FALSE(MistakeExplanation(mistake).empty());
    }
    EXPECT_EQ(MistakeFromKey(""), Mistake::None);
    EXPECT_EQ(MistakeFromKey("no_such_mistake"), Mistake::Other);
}
