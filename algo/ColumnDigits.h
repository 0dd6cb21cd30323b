// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Digits of a non-negative number by column: column 0 is the ones, 1 the
// tens, 2 the hundreds.
namespace ColumnDigits {

// The number of characters of n's decimal text (1 for 0).
int32_t Count(int32_t n);

// True when n's decimal text has a character in column c.
bool Has(int32_t n, int32_t column);

// The digit of n in column c; 0 when n has none there.
int32_t At(int32_t n, int32_t column);

} // namespace ColumnDigits
