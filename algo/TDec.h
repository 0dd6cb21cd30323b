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
    bool CheckAnswer(int32_t value) override;
    OperandSpan SecondOperands(const ProblemKind& kind, int32_t first) const override;

protected:
    bool ColumnWantsHint(int32_t firstDigit, int32_t secondDigit) const override;
    HintSplit HintNumbers() const override;
    void DrawAnswerRow() override;

private:
    bool CheckWholeDifference(int32_t value);
    bool CheckColumnDifference(int32_t value);
};
