// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "algo/TAdd.h"

#include "algo/ColumnDigits.h"
#include "settings/SettingsFiles.h"

#include <limits>

TAdd::TAdd(Bitmap& board, Bitmap& hint)
    : TEngineBase(board, hint, Notation{{'+', true}, SettingsFiles::kAddSet, "+"})
{
    LoadSettings();
}

TAdd::~TAdd() = default;

OperandSpan TAdd::SecondOperands(const ProblemKind& kind, int32_t first) const
{
    constexpr int64_t any = std::numeric_limits<int64_t>::max();
    OperandSpan span{0, any};
    // Wide enough that no bound can overflow.
    const int64_t bound = kind.Bound;
    switch (kind.Relation) {
    case kRelationGreater: span.low = bound - first + 1; break;
    case kRelationEqual: span = {bound - first, bound - first}; break;
    case kRelationLess: span.high = bound - first - 1; break;
    default: break;
    }
    // With digit counts that differ the larger addend comes first.
    if (kind.FirstDigits != kind.SecondDigits)
        span.high = std::min<int64_t>(span.high, first);
    return span;
}

void TAdd::NextColumn()
{
    if (CanMoveOn())
        ++CurrentColumn;
}

int32_t TAdd::WholeAnswer() const
{
    return Item.First + Item.Second;
}

// The child enters the whole column sum, carry included (0 to 19).
int32_t TAdd::ColumnAnswer() const
{
    const int32_t c = CurrentColumn;
    const int32_t carryIn = c >= 1 ? Item.Carries[size_t(c - 1)] : 0;
    return FirstDigit(c) + SecondDigit(c) + carryIn;
}

void TAdd::AcceptWhole(int32_t value)
{
    for (int32_t c = 0; c < ColumnCount; ++c)
        Item.Digits[size_t(c)] = ColumnDigits::At(value, c);
    // The sum's extra leading digit is the carry out of the highest column.
    if (ColumnDigits::Count(value) > ColumnCount)
        Item.Carries[size_t(ColumnCount - 1)] = ColumnDigits::At(value, ColumnCount);
}

void TAdd::AcceptColumn(int32_t value)
{
    Item.Carries[size_t(CurrentColumn)] = value / 10;
    Item.Digits[size_t(CurrentColumn)] = value % 10;
}

// A column that sums to exactly 10 needs no make-ten step; the carry coming
// in does not count.
bool TAdd::ColumnWantsHint(int32_t firstDigit, int32_t secondDigit) const
{
    return firstDigit + secondDigit > 10;
}

// The second digit splits into what makes ten with the first, and the rest.
TEngineBase::HintSplit TAdd::HintNumbers() const
{
    const int32_t a = FirstDigit(CurrentColumn);
    const int32_t b = SecondDigit(CurrentColumn);
    const int32_t toTen = 10 - a;
    return {b, toTen, b - toTen};
}

void TAdd::DrawAnswerRow()
{
    const int32_t c = CurrentColumn;
    if (c < 0)
        return;
    const BoardLayout layout = Layout();
    DrawAnsweredDigits(Solved ? ColumnCount - 1 : c - 1);
    if (Solved) {
        // The sum's leading digit stands in the operator cell.
        const int32_t finalCarry = Item.Carries[size_t(ColumnCount - 1)];
        if (finalCarry != 0)
            DrawAnswerDigit(layout.OperatorX(), finalCarry);
        return;
    }
    if (HintOn && c >= 1 && Item.Carries[size_t(c - 1)] != 0)
        DrawNote(layout.CellX(c), "+", Item.Carries[size_t(c - 1)]);
    DrawQuestionMarks();
}
