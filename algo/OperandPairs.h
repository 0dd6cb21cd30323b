// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algo/ProblemKinds.h"

#include <cstdint>
#include <functional>

// A closed range of operands; empty when low > high.
struct OperandSpan {
    int64_t low = 0;
    int64_t high = -1;
    int64_t Size() const { return high >= low ? high - low + 1 : 0; }
    bool Contains(int64_t n) const { return n >= low && n <= high; }
};

// The operands with exactly `digits` decimal digits: 0..9, 10..99, 100..999.
OperandSpan DigitSpan(int32_t digits);

// The second operands that an engine accepts with a given first operand; the
// second operand's digit span is applied on top.
using SecondRule = std::function<OperandSpan(int32_t first)>;

struct OperandPair {
    int32_t first = 0;
    int32_t second = 0;
};

// True when `first` and `second` have the kind's digit counts and the rule
// accepts them: a pair the engine could have drawn for the kind.
bool PairFits(const ProblemKind& kind, const SecondRule& rule, int64_t first, int64_t second);

// How many pairs of a kind's digit counts the rule accepts.
int64_t CountPairs(const ProblemKind& kind, const SecondRule& rule);

// A pair drawn uniformly among those the rule accepts; 0 and 0 when the rule
// accepts none.
// Most kinds accept many pairs: both operands are drawn and the pair is drawn
// anew until the rule accepts it. A narrow kind (a sum fixed to one value,
// say) would make that spin for a long time, so its accepted pairs are
// counted and one of them is drawn directly.
OperandPair DrawPair(const ProblemKind& kind, const SecondRule& rule);
