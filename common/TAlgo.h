// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

// The current problem of an engine.
struct rItem {
    int32_t First = 0;   // the first addend, or the minuend
    int32_t Second = 0;  // the second addend, or the subtrahend
    // ColumnCount + 1 entries each. Addition: Carries[c] is the carry out of
    // column c. Subtraction: Carries[c] is 1 when column c lends 1 to column
    // c - 1. Digits[c] is the answered digit of column c, -1 until answered.
    std::vector<int32_t> Carries;
    std::vector<int32_t> Digits;
};

// A problem engine: sets one problem at a time, judges the child's answers,
// paints the problem and the hint diagram, and says what a solved problem
// earns. The ten operations keep this order.
class TAlgo {
public:
    virtual ~TAlgo() = default;

    virtual void LoadSettings() = 0;
    virtual void NewProblem() = 0;
    virtual void DrawProblem() = 0;
    virtual bool HintDue() = 0;
    virtual void DrawHint() = 0;
    virtual void NextColumn() = 0;
    virtual bool CheckAnswer(int32_t value) = 0;
    virtual bool IsSolved() = 0;
    virtual bool SupportsHint() = 0;
    virtual int32_t Reward() = 0;

    // False when the kinds file has no lines: NewProblem then sets nothing,
    // and the game never chooses this engine.
    virtual bool HasKinds() const = 0;
};
