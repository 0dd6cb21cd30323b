// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algo/TEngineBase.h"

class Bitmap;

// Subtraction in vertical form: column differences with their borrows, and a
// hint for a column whose top digit is smaller than the one below it.
class TDec : public TEngineBase {
public:
    // Loads the kinds and switches; may fail with AppError.
    TDec(Bitmap& board, Bitmap& hint);
    ~TDec() override;

    // Moves to the next column and decides whether it borrows from the one
    // above.
    void NextColumn() override;
    OperandSpan SecondOperands(const ProblemKind& kind, int32_t first) const override;

protected:
    bool ColumnWantsHint(int32_t firstDigit, int32_t secondDigit) const override;
    HintSplit HintNumbers() const override;
    void DrawAnswerRow() override;
    int32_t ColumnAnswer() const override;
    int32_t WholeAnswer() const override;
    void AcceptColumn(int32_t value) override;
    void AcceptWhole(int32_t value) override;
};
