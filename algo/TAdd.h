// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algo/TEngineBase.h"

class Bitmap;

// Addition in vertical form: column sums with their carries, and a make-ten
// hint for a column whose two digits sum to more than 10.
class TAdd : public TEngineBase {
public:
    // Loads the kinds and switches; may fail with AppError.
    TAdd(Bitmap& board, Bitmap& hint);
    ~TAdd() override;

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
