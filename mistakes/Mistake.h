// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// What a wrong column or a wrong whole answer most likely shows. The key is
// what the practice record stores; the texts are for parents, in the words of
// Chinese primary-school arithmetic.
enum class Mistake {
    None,             // the answer was right
    ForgotCarry,      // left out the carry from the lower column, or carried nothing on
    ExtraCarry,       // added a carry where there was none, or the carry twice
    SumWrittenWhole,  // a column's sum of ten or more written whole under it
    ForgotBorrow,     // took the smaller digit from the larger instead of borrowing
    BorrowNotLowered, // borrowed, but did not take the 1 off the column that lent it
    ZeroWhenShort,    // a column too small to subtract from answered 0
    WrongOperation,   // added instead of subtracting, or the other way
    OffByOne,         // one more or one less than the answer
    DigitsSwapped,    // the right digits in the wrong order
    OtherColumn,      // another column's digits, or an operand out of line
    Other,
};

// "forgot_carry", …; "" for None.
std::string_view MistakeKey(Mistake mistake);
// The mistake a stored key names; Other for an unknown key, None for "".
Mistake MistakeFromKey(std::string_view key);
// A short name, UTF-8, such as "忘了进位".
std::string_view MistakeName(Mistake mistake);
// One or two sentences for parents, UTF-8: what the child most likely did.
std::string_view MistakeExplanation(Mistake mistake);
