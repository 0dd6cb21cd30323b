#pragma once

#include "common/TAlgo.h"

class Bitmap;

// (Shell: the engine sets no problems yet.)
class TAdd : public TAlgo {
public:
    TAdd(Bitmap& board, Bitmap& hint);
    ~TAdd() override;

    void LoadSettings() override {}
    void NewProblem() override {}
    void DrawProblem() override {}
    bool HintDue() override { return false; }
    void DrawHint() override {}
    void NextColumn() override {}
    bool CheckAnswer(int32_t) override { return false; }
    bool IsSolved() override { return true; }
    bool SupportsHint() override { return true; }
    int32_t Reward() override { return 0; }
    bool HasKinds() const override { return false; }
};
