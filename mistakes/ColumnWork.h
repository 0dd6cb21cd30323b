// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

// One column of a problem in vertical form, worked as the engines work it
// when answering step by step.
struct ColumnWork {
    int32_t top = 0;      // the first operand's digit; 0 when it has none
    int32_t bottom = 0;   // the second operand's digit; 0 when it has none
    // Addition: the carry from the column below. Subtraction: 1 when this
    // column has lent 1 to the column below.
    int32_t carryIn = 0;
    bool borrows = false; // subtraction: this column borrows 10 from the next
    // What the column is answered with: addition the whole column sum with
    // the carry (0 to 19), subtraction one digit (0 to 9).
    int32_t expected = 0;
};

// The columns of `first` op `second`, ones first; op is '+' or '-'. The
// subtrahend must not exceed the minuend.
std::vector<ColumnWork> WorkColumns(char op, int32_t first, int32_t second);
