// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "algo/ColumnDigits.h"

namespace ColumnDigits {

int32_t Count(int32_t n)
{
    // Starts at 1 because 0 skips the loop yet still has one digit.
    int32_t count = 1;
    for (; n >= 10; n /= 10)
        ++count;
    return count;
}

bool Has(int32_t n, int32_t column)
{
    return column >= 0 && column < Count(n);
}

int32_t At(int32_t n, int32_t column)
{
    if (!Has(n, column))
        return 0;
    // Column 1 of 472: one division leaves 47, and 47 % 10 gives 7.
    for (int32_t c = 0; c < column; ++c)
        n /= 10;
    return n % 10;
}

} // namespace ColumnDigits
