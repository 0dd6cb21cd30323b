// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mistakes/ColumnWork.h"
#include "mistakes/Mistake.h"

#include <array>
#include <cstdint>
#include <optional>

// What a child may do in one column in place of working it right, each slip
// with the mistake a teacher names it by.
enum class Slip {
    None,              // worked right
    CarryLeftOut,      // addition: did not add the carry that came in
    CarryNotPassed,    // addition: the column made ten, nothing was carried on
    SumWrittenWhole,   // addition: the column made ten and both digits were written under it
    CarryAdded,        // addition: one more added, with no carry or on top of one
    LentNotTakenOff,   // subtraction: the column lent 1 below and kept its digit
    SmallerFromLarger, // subtraction: too small to subtract, the top taken from the bottom
    SmallerFromLargerUnlowered, // the same from a top that lent and was not lowered
    ZeroWhenShort,     // subtraction: too small to subtract, 0 written
};

// The slips in the order their names win where one answer fits several: a
// forgotten step is named before a wrong method, being the more cautious.
inline constexpr std::array kSlipsByCaution{
    Slip::CarryLeftOut,   Slip::CarryNotPassed,    Slip::CarryAdded,    Slip::SumWrittenWhole,
    Slip::LentNotTakenOff, Slip::SmallerFromLarger, Slip::SmallerFromLargerUnlowered, Slip::ZeroWhenShort,
};

Mistake MistakeOfSlip(Slip slip);

// One column as a child worked it.
struct WorkedColumn {
    // Addition: the column's sum as the child made it (0 to 20), or, with
    // CarryNotPassed, its ones digit. Subtraction: the digit written.
    int32_t value = 0;
    // What goes on to the next column: the carry, or 1 when this column
    // borrowed from it.
    int32_t passedOn = 0;
    bool writtenWhole = false; // both digits of a sum stand under the column
};

// Where a column stands among the problem's columns.
struct ColumnPlace {
    bool lowest = false;  // the ones: nothing comes in
    bool highest = false; // nothing above to carry to or borrow from
};

// How `slip` works out in `work`, given what the child's own lower column
// passed on (a carry, or 1 when this column lent). Empty when the slip cannot
// happen there, or when the answer would need a borrow past the top column.
std::optional<WorkedColumn> WorkColumn(char op, const ColumnWork& work, int32_t passedIn, ColumnPlace place, Slip slip);
