// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mistakes/NameMistake.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int32_t kWhole = -1;

// A wrong answer and the name a teacher gives it. Step by step (a column
// given) an addition column is answered with what comes in included: 7 + 8
// in the ones is answered 15, and the tens of 35 + 48 with 3 + 4 + 1 = 8.
struct Case {
    char op;
    int32_t first;
    int32_t second;
    int32_t column; // kWhole for the whole result
    int32_t given;
    Mistake expected;
};

const Case kAdditionCases[] = {
    // Step by step.
    {'+', 7, 8, 0, 15, Mistake::None},
    {'+', 7, 8, 0, 5, Mistake::ForgotCarry},         // only the ones digit, nothing carried on
    {'+', 35, 48, 1, 7, Mistake::ForgotCarry},       // 3 + 4 without the 1 from the ones
    {'+', 458, 267, 1, 11, Mistake::ForgotCarry},    // 5 + 6 without the 1
    {'+', 458, 267, 1, 2, Mistake::ForgotCarry},     // only the ones digit of 12
    {'+', 458, 267, 2, 6, Mistake::ForgotCarry},
    {'+', 406, 305, 1, 0, Mistake::ForgotCarry},     // 0 + 0 and the carry left out
    {'+', 99, 1, 1, 9, Mistake::ForgotCarry},
    {'+', 35, 41, 1, 8, Mistake::ExtraCarry},        // 3 + 4 + 1 though 5 + 1 makes no ten
    {'+', 123, 456, 2, 6, Mistake::ExtraCarry},
    {'+', 35, 48, 1, 9, Mistake::OffByOne},          // one more over a carry: as likely a miscount
    {'+', 7, 8, 0, 16, Mistake::OffByOne},           // nothing comes into the ones
    {'+', 35, 41, 0, 4, Mistake::WrongOperation},    // 5 - 1
    {'+', 52, 31, 0, 8, Mistake::OtherColumn},       // the tens' 5 + 3 worked in the ones
    {'+', 35, 48, 0, 31, Mistake::DigitsSwapped},    // 13 written backwards
    {'+', 9, 9, 0, 81, Mistake::DigitsSwapped},
    {'+', 52, 31, 0, 9, Mistake::Other},
    {'+', 7, 8, 3, 15, Mistake::Other},              // no such column
    // The whole result.
    {'+', 35, 48, kWhole, 83, Mistake::None},
    {'+', 35, 48, kWhole, 73, Mistake::ForgotCarry},
    {'+', 95, 17, kWhole, 102, Mistake::ForgotCarry},  // the ones' carry left out
    {'+', 95, 17, kWhole, 12, Mistake::ForgotCarry},   // the leading 1 left out
    {'+', 99, 1, kWhole, 90, Mistake::ForgotCarry},
    {'+', 999, 1, kWhole, 990, Mistake::ForgotCarry},
    {'+', 7, 8, kWhole, 5, Mistake::ForgotCarry},
    {'+', 458, 267, kWhole, 615, Mistake::ForgotCarry}, // no carry passed on at all
    {'+', 458, 267, kWhole, 715, Mistake::ForgotCarry}, // the tens left out the carry they got
    {'+', 406, 305, kWhole, 701, Mistake::ForgotCarry},
    {'+', 273, 49, kWhole, 212, Mistake::ForgotCarry},
    {'+', 23, 41, kWhole, 74, Mistake::ExtraCarry},
    {'+', 35, 48, kWhole, 93, Mistake::ExtraCarry},    // the carry added twice
    {'+', 458, 267, kWhole, 735, Mistake::ExtraCarry}, // the same in the tens of three columns
    {'+', 47, 38, kWhole, 715, Mistake::SumWrittenWhole}, // 15 under the ones, 4 + 3 beside it
    {'+', 56, 7, kWhole, 513, Mistake::SumWrittenWhole},
    {'+', 458, 267, kWhole, 61115, Mistake::SumWrittenWhole},
    {'+', 23, 41, kWhole, 65, Mistake::OffByOne},      // nothing comes into the ones
    {'+', 35, 48, kWhole, 84, Mistake::OffByOne},
    {'+', 8, 5, kWhole, 12, Mistake::OffByOne},
    {'+', 35, 48, kWhole, 38, Mistake::DigitsSwapped},
    {'+', 7, 8, kWhole, 51, Mistake::DigitsSwapped},
    {'+', 123, 456, kWhole, 597, Mistake::DigitsSwapped}, // two neighbours exchanged
    {'+', 35, 48, kWhole, 13, Mistake::WrongOperation},   // 48 - 35
    {'+', 64, 23, kWhole, 41, Mistake::WrongOperation},
    {'+', 35, 4, kWhole, 75, Mistake::OtherColumn},       // the 4 set under the 3
    {'+', 56, 7, kWhole, 126, Mistake::OtherColumn},
    {'+', 273, 49, kWhole, 763, Mistake::OtherColumn},
    {'+', 120, 35, kWhole, 470, Mistake::OtherColumn},
    {'+', 7, 8, kWhole, 78, Mistake::Other},              // the operands typed side by side: no columns to misalign
    {'+', 35, 48, kWhole, 50, Mistake::Other},
};

const Case kSubtractionCases[] = {
    // Step by step.
    {'-', 52, 48, 0, 4, Mistake::None},
    {'-', 52, 48, 0, 6, Mistake::ForgotBorrow},       // 8 - 2
    {'-', 50, 26, 0, 6, Mistake::ForgotBorrow},       // 6 - 0
    {'-', 153, 57, 1, 1, Mistake::ForgotBorrow},      // lowered to 4, then 5 - 4
    {'-', 432, 157, 1, 3, Mistake::ForgotBorrow},     // lowered to 2, then 5 - 2
    {'-', 432, 157, 1, 2, Mistake::ForgotBorrow},     // 5 - 3, nothing lowered either
    {'-', 305, 18, 1, 1, Mistake::ForgotBorrow},      // 1 - 0 under a 0 that lent
    {'-', 52, 48, 0, 0, Mistake::ZeroWhenShort},
    {'-', 50, 26, 0, 0, Mistake::ZeroWhenShort},
    {'-', 305, 18, 1, 0, Mistake::ZeroWhenShort},
    {'-', 52, 48, 1, 1, Mistake::BorrowNotLowered},   // 5 - 4, the 1 lent to the ones kept
    {'-', 153, 57, 1, 0, Mistake::BorrowNotLowered},  // 5 - 5: equal digits, borrowing only because it lent
    {'-', 153, 57, 2, 1, Mistake::BorrowNotLowered},
    {'-', 44, 38, 1, 1, Mistake::BorrowNotLowered},   // 4 - 3
    {'-', 100, 1, 1, 0, Mistake::BorrowNotLowered},   // a 0 that lent kept as 0
    {'-', 100, 1, 2, 1, Mistake::BorrowNotLowered},
    {'-', 305, 18, 1, 9, Mistake::BorrowNotLowered},  // 10 - 1: the 0 that lent not made 9
    {'-', 432, 157, 1, 8, Mistake::BorrowNotLowered}, // 13 - 5
    {'-', 432, 157, 2, 3, Mistake::BorrowNotLowered},
    {'-', 70, 7, 1, 7, Mistake::BorrowNotLowered},
    {'-', 52, 48, 0, 10, Mistake::WrongOperation},    // 2 + 8
    {'-', 93, 21, 1, 11, Mistake::WrongOperation},    // 9 + 2
    {'-', 52, 48, 0, 3, Mistake::OffByOne},
    {'-', 86, 23, 0, 6, Mistake::OtherColumn},        // the tens' 8 - 2 worked in the ones
    {'-', 93, 21, 1, 4, Mistake::Other},
    // The whole result.
    {'-', 52, 48, kWhole, 4, Mistake::None},
    {'-', 40, 20, kWhole, 20, Mistake::None},
    {'-', 52, 48, kWhole, 16, Mistake::ForgotBorrow},   // 8 - 2 and 5 - 4
    {'-', 61, 28, kWhole, 47, Mistake::ForgotBorrow},
    {'-', 153, 57, kWhole, 104, Mistake::ForgotBorrow},
    {'-', 305, 18, kWhole, 313, Mistake::ForgotBorrow},
    {'-', 432, 157, kWhole, 325, Mistake::ForgotBorrow}, // in the ones and the tens
    {'-', 432, 157, kWhole, 335, Mistake::ForgotBorrow}, // in the tens only
    {'-', 500, 123, kWhole, 423, Mistake::ForgotBorrow},
    {'-', 273, 49, kWhole, 236, Mistake::ForgotBorrow},
    {'-', 52, 48, kWhole, 14, Mistake::BorrowNotLowered},
    {'-', 61, 28, kWhole, 43, Mistake::BorrowNotLowered},
    {'-', 153, 57, kWhole, 106, Mistake::BorrowNotLowered}, // the tens' equal 5s taken as 0
    {'-', 305, 18, kWhole, 297, Mistake::BorrowNotLowered}, // the 0 that lent taken as 10
    {'-', 432, 157, kWhole, 285, Mistake::BorrowNotLowered},
    {'-', 500, 123, kWhole, 487, Mistake::BorrowNotLowered},
    {'-', 273, 49, kWhole, 234, Mistake::BorrowNotLowered},
    // Where the evidence fits two names, the forgotten step is named: a 0
    // that lent kept as 0, or 0 written in a column too small; 10 - 5 with
    // the 9 kept, or 5 - 0 with no borrow at all.
    {'-', 100, 1, kWhole, 109, Mistake::BorrowNotLowered},
    {'-', 90, 45, kWhole, 55, Mistake::BorrowNotLowered},
    {'-', 52, 48, kWhole, 10, Mistake::ZeroWhenShort},
    {'-', 61, 28, kWhole, 40, Mistake::ZeroWhenShort},
    {'-', 90, 45, kWhole, 50, Mistake::ZeroWhenShort},
    {'-', 305, 18, kWhole, 300, Mistake::ZeroWhenShort},
    {'-', 500, 123, kWhole, 400, Mistake::ZeroWhenShort},
    {'-', 52, 48, kWhole, 100, Mistake::WrongOperation},
    {'-', 61, 28, kWhole, 89, Mistake::WrongOperation},
    {'-', 52, 48, kWhole, 5, Mistake::OffByOne},
    {'-', 65, 21, kWhole, 45, Mistake::OffByOne},
    {'-', 61, 28, kWhole, 34, Mistake::OffByOne},
    {'-', 57, 3, kWhole, 27, Mistake::OtherColumn},     // the 3 set under the 5
    {'-', 65, 21, kWhole, 80, Mistake::Other},
    {'-', 8, 3, kWhole, 53, Mistake::Other},            // one column: nothing to misalign
};

std::string Name(Mistake mistake)
{
    return mistake == Mistake::None ? "none" : std::string(MistakeKey(mistake));
}

template <size_t N>
void ExpectNames(const Case (&cases)[N])
{
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + c.op + std::to_string(c.second) +
                     (c.column == kWhole ? std::string(", whole") : ", column " + std::to_string(c.column)) +
                     ", given " + std::to_string(c.given));
        const Mistake named = c.column == kWhole ? NameWholeMistake(c.op, c.first, c.second, c.given)
                                                 : NameColumnMistake(c.op, c.first, c.second, c.column, c.given);
        EXPECT_EQ(Name(named), Name(c.expected));
    }
}

} // namespace

TEST(NameMistakeTest, additionSlipsAreNamedFromWhatWasDoneInEachColumn)
{
    ExpectNames(kAdditionCases);
}

TEST(NameMistakeTest, subtractionSlipsAreNamedFromWhatWasDoneInEachColumn)
{
    ExpectNames(kSubtractionCases);
}

// Values no game problem has (a damaged record, a column past the problem)
// are named Other, never guessed at.
TEST(NameMistakeTest, operandsNoProblemHasAreOther)
{
    EXPECT_EQ(NameWholeMistake('-', 5, -1000, 4), Mistake::Other);
    EXPECT_EQ(NameWholeMistake('-', 5, 8, 4), Mistake::Other);
    EXPECT_EQ(NameColumnMistake('-', 5, 8, 0, 3), Mistake::Other);
    EXPECT_EQ(NameColumnMistake('+', -35, 48, 0, 3), Mistake::Other);
    EXPECT_EQ(NameWholeMistake('+', 2147483647, 2147483647, 1), Mistake::Other);
}

TEST(NameMistakeTest, everyMistakeHasAStoredKeyAndWordsForParents)
{
    for (const Mistake mistake : {Mistake::ForgotCarry, Mistake::ExtraCarry, Mistake::SumWrittenWhole,
                                  Mistake::ForgotBorrow, Mistake::BorrowNotLowered, Mistake::ZeroWhenShort,
                                  Mistake::WrongOperation, Mistake::OffByOne, Mistake::DigitsSwapped,
                                  Mistake::OtherColumn, Mistake::Other}) {
        SCOPED_TRACE(std::string(MistakeKey(mistake)));
        EXPECT_EQ(MistakeFromKey(MistakeKey(mistake)), mistake);
        EXPECT_FALSE(MistakeName(mistake).empty());
        const std::string_view explanation = MistakeExplanation(mistake);
        EXPECT_FALSE(explanation.empty());
        // Places are 个位/十位/百位 or 低一位/高一位: "前一位" reads either way.
        EXPECT_EQ(explanation.find("前一位"), std::string_view::npos);
    }
    EXPECT_EQ(MistakeFromKey(""), Mistake::None);
    EXPECT_EQ(MistakeFromKey("no_such_mistake"), Mistake::Other);
}
