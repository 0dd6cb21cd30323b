// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "algo/TDec.h"

#include "algo/ColumnDigits.h"
#include "settings/SettingsFiles.h"

TDec::TDec(Bitmap& board, Bitmap& hint)
    : TEngineBase(board, hint, Notation{{'-', false}, SettingsFiles::kDecSet, "-"})
{
    LoadSettings();
}

TDec::~TDec() = default;

// The subtrahend never exceeds the minuend.
OperandSpan TDec::SecondOperands(const ProblemKind&, int32_t first) const
{
    return {0, first};
}

// Carries[c] is what column c has lent to the column below; Carries[c + 1]
// becomes 1 when column c borrows from the column above.
void TDec::NextColumn()
{
    if (!CanMoveOn())
        return;
    const int32_t c = ++CurrentColumn;
    if (FirstDigit(c) - Item.Carries[size_t(c)] < SecondDigit(c))
        Item.Carries[size_t(c + 1)] = 1;
}

int32_t TDec::WholeAnswer() const
{
    return Item.First - Item.Second;
}

// The child enters the column's digit of the difference (0 to 9).
int32_t TDec::ColumnAnswer() const
{
    const int32_t c = CurrentColumn;
    const int32_t borrowed = c + 1 < ColumnCount ? Item.Carries[size_t(c + 1)] : 0;
    const int32_t lent = Item.Carries[size_t(c)];
    return 10 * borrowed + FirstDigit(c) - SecondDigit(c) - lent;
}

// Columns above the difference's own digits stay unanswered.
void TDec::AcceptWhole(int32_t value)
{
    for (int32_t c = 0; c < ColumnDigits::Count(value); ++c)
        Item.Digits[size_t(c)] = ColumnDigits::At(value, c);
}

void TDec::AcceptColumn(int32_t value)
{
    Item.Digits[size_t(CurrentColumn)] = value;
}

// Only the column's own digits count, not what it has lent below.
bool TDec::ColumnWantsHint(int32_t firstDigit, int32_t secondDigit) const
{
    return firstDigit < secondDigit;
}

// The borrowed-into top digit splits into the subtrahend digit and the rest.
TEngineBase::HintSplit TDec::HintNumbers() const
{
    const int32_t c = CurrentColumn;
    const int32_t top = 10 * Item.Carries[size_t(c + 1)] + FirstDigit(c);
    const int32_t b = SecondDigit(c);
    return {top, b, top - b};
}

void TDec::DrawAnswerRow()
{
    const int32_t c = CurrentColumn;
    if (c < 0)
        return;
    const BoardLayout layout = Layout();
    const int32_t n = ColumnCount;
    DrawAnsweredDigits(Solved ? n - 2 : c);
    if (Solved) {
        // A 0 in the highest column is no digit of the difference, unless it
        // is the whole difference.
        const int32_t top = Item.Digits[size_t(n - 1)];
        if (top != -1 && !(top == 0 && n > 1))
            DrawAnswerDigit(layout.CellX(n - 1), top);
        return;
    }
    if (HintOn) {
        if (Item.Carries[size_t(c)] != 0)
            DrawNote(layout.CellX(c), "-", Item.Carries[size_t(c)]);
        if (Item.Carries[size_t(c + 1)] != 0)
            DrawNote(layout.CellX(c + 1), "借", Item.Carries[size_t(c + 1)]);
    }
    DrawQuestionMarks();
}
