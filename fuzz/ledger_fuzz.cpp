// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// The coin ledger Money.dat: reading, writing back, and coins added and taken.
#include "FuzzSupport.h"

#include "scene/PlayerRecord.h"

#include <limits>

namespace {

// Order counts: records are compared position by position, and the length check first keeps b[i]
// in range.
bool Same(const std::vector<PlayerRecord>& a, const std::vector<PlayerRecord>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Name != b[i].Name || a[i].BigCoins != b[i].BigCoins || a[i].SmallCoins != b[i].SmallCoins)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The same NulByte::Dropped is used for the second reading below, so both parses split lines
    // by one rule.
    const std::vector<PlayerRecord> players = ParseLedger(SplitLines(Bytes(data, size), NulByte::Dropped));
    Expect(players.size() >= 4, "every player the selector reaches has a record");
    std::string written;
    for (const std::string& line : FormatLedger(players))
        written += line + "\r\n";
    // The comparison is with the parsed players and not with the input bytes, so a damaged input
    // may be changed by the first reading but not by the second.
    Expect(Same(ParseLedger(SplitLines(written, NulByte::Dropped)), players), "a saved ledger reads back the same");
    for (const PlayerRecord& player : players) {
        Expect(player.Name.size() <= kMaxNameBytes && player.Name.find('=') == std::string::npos,
               "a name is short and holds no =");
        // The two extremes try the arithmetic at the ends of int32_t, where even negating the
        // minimum does not fit.
        for (const int32_t n : {1, 3, 100, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
            // Fresh copies make every amount start from the balance that was read.
            PlayerRecord added = player;
            AddCoins(added, n);
            PlayerRecord taken = player;
            TakeCoins(taken, n);
        }
    }
    return 0;
}
