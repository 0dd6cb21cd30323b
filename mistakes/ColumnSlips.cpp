// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mistakes/ColumnSlips.h"

namespace {

// The guards come before each result, so a slip that would change nothing in this column gives no
// value.
std::optional<WorkedColumn> Add(const ColumnWork& work, int32_t carryIn, ColumnPlace place, Slip slip)
{
    const int32_t sum = work.top + work.bottom + carryIn;
    switch (slip) {
    case Slip::None: return WorkedColumn{sum, sum / 10, false};
    case Slip::CarryLeftOut:
        if (carryIn == 0)
            return std::nullopt;
        // The carry is worked out again without the one that came in: 4 + 5 with 1 carried in
        // gives 9 and passes on 0, where the right sum 10 passes on 1.
        return WorkedColumn{sum - carryIn, (sum - carryIn) / 10, false};
    case Slip::CarryNotPassed:
        if (sum < 10)
            return std::nullopt;
        // For 7 + 5 the child writes 2 and the next column receives nothing.
        return WorkedColumn{sum % 10, 0, false};
    case Slip::SumWrittenWhole:
        if (sum < 10 || place.highest) // the top column's sum is written whole anyway
            return std::nullopt;
        return WorkedColumn{sum, 0, true};
    case Slip::CarryAdded:
        if (place.lowest) // nothing comes into the ones to add
            return std::nullopt;
        // The extra one can itself make a ten: 4 + 5 becomes 10 and passes on 1.
        return WorkedColumn{sum + 1, (sum + 1) / 10, false};
    default: return std::nullopt;
    }
}

// Subtracts from `top` (the column's digit, lowered or not), borrowing when
// it is too small; the top column has nothing to borrow from.
std::optional<WorkedColumn> TakeAway(int32_t top, int32_t bottom, bool highest)
{
    if (top >= bottom)
        return WorkedColumn{top - bottom, 0, false};
    if (highest)
        return std::nullopt;
    // For 3 - 8 this writes 5 and passes on 1, which the next column receives as lent.
    return WorkedColumn{top + 10 - bottom, 1, false};
}

std::optional<WorkedColumn> Subtract(const ColumnWork& work, int32_t lent, bool highest, Slip slip)
{
    // A top digit of 0 that lent becomes -1 here, which is short against any bottom digit.
    const int32_t top = work.top - lent;
    const bool short_ = top < work.bottom;
    switch (slip) {
    case Slip::None: return TakeAway(top, work.bottom, highest);
    case Slip::LentNotTakenOff:
        if (lent == 0)
            return std::nullopt;
        return TakeAway(work.top, work.bottom, highest);
    case Slip::SmallerFromLarger:
        // A 0 that lent has no digit to take from the bottom.
        if (!short_ || top < 0)
            return std::nullopt;
        // For 3 - 8 after lending 1, the lowered top is 2 and the child writes 6. Nothing is
        // passed on, since no borrow was made.
        return WorkedColumn{work.bottom - top, 0, false};
    case Slip::SmallerFromLargerUnlowered:
        // The digit must be too small even before lowering. With 5 over 5 the column is short only
        // after lending, so this slip does not apply; with 5 over 8 it gives 3.
        if (lent == 0 || work.top >= work.bottom)
            return std::nullopt;
        return WorkedColumn{work.bottom - work.top, 0, false};
    case Slip::ZeroWhenShort:
        if (!short_)
            return std::nullopt;
        return WorkedColumn{0, 0, false};
    default: return std::nullopt;
    }
}

} // namespace

// Several slips share one mistake, so the slip cannot be recovered from the result.
Mistake MistakeOfSlip(Slip slip)
{
    switch (slip) {
    case Slip::None: return Mistake::None;
    case Slip::CarryLeftOut:
    case Slip::CarryNotPassed: return Mistake::ForgotCarry;
    case Slip::SumWrittenWhole: return Mistake::SumWrittenWhole;
    case Slip::CarryAdded: return Mistake::ExtraCarry;
    case Slip::LentNotTakenOff: return Mistake::BorrowNotLowered;
    case Slip::SmallerFromLarger:
    case Slip::SmallerFromLargerUnlowered: return Mistake::ForgotBorrow;
    case Slip::ZeroWhenShort: return Mistake::ZeroWhenShort;
    }
    return Mistake::Other;
}

// Uses passedIn and not work.carryIn, so an earlier slip of the child carries through to the later
// columns. Any op but '+' is worked as subtraction.
std::optional<WorkedColumn> WorkColumn(char op, const ColumnWork& work, int32_t passedIn, ColumnPlace place, Slip slip)
{
    return op == '+' ? Add(work, passedIn, place, slip) : Subtract(work, passedIn, place.highest, slip);
}
