// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "algo/OperandPairs.h"

#include "algo/ColumnDigits.h"
#include "platform/Random.h"

#include <algorithm>

namespace {

// With at least this share of all pairs accepted, drawing and testing takes
// a few rounds on average.
constexpr int64_t kDrawAndTestShare = 8; // one in eight

OperandSpan SecondsFor(const ProblemKind& kind, const SecondRule& rule, int32_t first)
{
    const OperandSpan digits = DigitSpan(kind.SecondDigits);
    const OperandSpan allowed = rule(first);
    return {std::max(digits.low, allowed.low), std::min(digits.high, allowed.high)};
}

// A uniform number below the range of `digits` digits, drawn again until its
// text has exactly that many digits.
int32_t DrawWithDigits(int32_t digits)
{
    const int32_t range = digits == 1 ? 10 : digits == 2 ? 100 : 1000;
    for (;;) {
        const int32_t n = Rng::Below(range);
        if (ColumnDigits::Count(n) == digits)
            return n;
    }
}

OperandPair DrawAndTest(const ProblemKind& kind, const SecondRule& rule)
{
    for (;;) {
        const int32_t first = DrawWithDigits(kind.FirstDigits);
        const int32_t second = DrawWithDigits(kind.SecondDigits);
        if (SecondsFor(kind, rule, first).Contains(second))
            return {first, second};
    }
}

OperandPair DrawByIndex(const ProblemKind& kind, const SecondRule& rule, int64_t count)
{
    int64_t index = Rng::Below(int32_t(count));
    const OperandSpan firsts = DigitSpan(kind.FirstDigits);
    for (int64_t first = firsts.low; first <= firsts.high; ++first) {
        const OperandSpan seconds = SecondsFor(kind, rule, int32_t(first));
        if (index < seconds.Size())
            return {int32_t(first), int32_t(seconds.low + index)};
        index -= seconds.Size();
    }
    return {}; // not reached: index < count
}

} // namespace

OperandSpan DigitSpan(int32_t digits)
{
    switch (digits) {
    case 1: return {0, 9};
    case 2: return {10, 99};
    case 3: return {100, 999};
    default: return {};
    }
}

bool PairFits(const ProblemKind& kind, const SecondRule& rule, int64_t first, int64_t second)
{
    return DigitSpan(kind.FirstDigits).Contains(first) && SecondsFor(kind, rule, int32_t(first)).Contains(second);
}

int64_t CountPairs(const ProblemKind& kind, const SecondRule& rule)
{
    const OperandSpan firsts = DigitSpan(kind.FirstDigits);
    if (DigitSpan(kind.SecondDigits).Size() == 0)
        return 0;
    int64_t count = 0;
    for (int64_t first = firsts.low; first <= firsts.high; ++first)
        count += SecondsFor(kind, rule, int32_t(first)).Size();
    return count;
}

OperandPair DrawPair(const ProblemKind& kind, const SecondRule& rule)
{
    const int64_t all = DigitSpan(kind.FirstDigits).Size() * DigitSpan(kind.SecondDigits).Size();
    const int64_t accepted = CountPairs(kind, rule);
    if (accepted == 0)
        return {}; // nothing to draw from; never loop for ever
    if (accepted * kDrawAndTestShare >= all)
        return DrawAndTest(kind, rule);
    return DrawByIndex(kind, rule, accepted);
}
