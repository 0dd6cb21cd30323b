// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds files (AddSet.Dat, DecSet.Dat and the offered lists) as the two
// engines read them, and a problem drawn for each kind they accept.
#include "FuzzSupport.h"

#include "algo/OperandPairs.h"
#include "algo/TAdd.h"
#include "algo/TDec.h"
#include "platform/AppError.h"
#include "platform/Bitmap.h"

namespace {

void ReadWith(const TEngineBase& engine, const Lines& lines)
{
    std::vector<ProblemKind> kinds;
    try {
        kinds = engine.ReadKinds(lines, "Kinds.Dat");
    } catch (const AppError&) {
        return;
    }
    for (size_t i = 0; i < kinds.size() && i < 4; ++i) {
        const ProblemKind& kind = kinds[i];
        Expect(DigitCountsUsable(kind), "an accepted kind has usable digit counts");
        const SecondRule rule = [&](int32_t first) { return engine.SecondOperands(kind, first); };
        const OperandPair pair = DrawPair(kind, rule);
        Expect(DigitSpan(kind.FirstDigits).Contains(pair.first) && DigitSpan(kind.SecondDigits).Contains(pair.second)
                   && rule(pair.first).Contains(pair.second),
               "a drawn problem is one of its kind");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureApplication();
    EnsureGameFolder();
    static Bitmap board(170, 196);
    static Bitmap hint(100, 100);
    static const TAdd add(board, hint);
    static const TDec dec(board, hint);
    const Lines lines = SplitLines(Bytes(data, size));
    ReadWith(add, lines);
    ReadWith(dec, lines);
    return 0;
}
