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
    bool CheckAnswer(int32_t value) override;
    OperandSpan SecondOperands(const ProblemKind& kind, int32_t first) const override;

protected:
    bool ColumnWantsHint(int32_t firstDigit, int32_t secondDigit) const override;
    HintSplit HintNumbers() const override;
    void DrawAnswerRow() override;

private:
    bool CheckWholeSum(int32_t value);
    bool CheckColumnSum(int32_t value);
};
