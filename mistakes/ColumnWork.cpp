// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mistakes/ColumnWork.h"

#include "algo/ColumnDigits.h"

#include <algorithm>

// Works upward from the ones, because each column needs what the one below passed on. That value
// is stored as carryIn before it is replaced for the next column. In 52 - 27 the ones borrow, 12 -
// 7 = 5, and the tens give 5 - 2 - 1 = 2.
std::vector<ColumnWork> WorkColumns(char op, int32_t first, int32_t second)
{
    const int32_t count = std::max(ColumnDigits::Count(first), ColumnDigits::Count(second));
    std::vector<ColumnWork> columns(size_t(count), ColumnWork{});
    int32_t carry = 0;
    for (int32_t c = 0; c < count; ++c) {
        ColumnWork& work = columns[size_t(c)];
        work.top = ColumnDigits::At(first, c);
        work.bottom = ColumnDigits::At(second, c);
        work.carryIn = carry;
        if (op == '+') {
            work.expected = work.top + work.bottom + carry;
            carry = work.expected / 10;
        } else {
            // The highest column never borrows: the minuend is the larger.
            work.borrows = c + 1 < count && work.top - carry < work.bottom;
            work.expected = (work.borrows ? 10 : 0) + work.top - work.bottom - carry;
            carry = work.borrows ? 1 : 0;
        }
    }
    return columns;
}
