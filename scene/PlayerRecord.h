// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextFile.h"

#include <cstdint>
#include <string>

// One player's line of the coin ledger Money.dat, e.g. 我=3,45.
struct PlayerRecord {
    std::string Name;       // GBK bytes, at most 10
    int32_t BigCoins = 0;   // one big coin is worth 100 small coins
    int32_t SmallCoins = 0;
};

inline constexpr size_t kMaxNameBytes = 10;

// Reads a ledger line: the name before the first "=" (cut to 10 bytes, never
// inside a character), big coins before the first ",", small coins after it;
// numbers count by their leading digits, 0 when there are none.
PlayerRecord ParsePlayerLine(const std::string& line);
std::string FormatPlayerLine(const PlayerRecord& record);

// The ledger read from its lines. Players the selector can reach but the file
// lacks are added with their usual names and no coins.
std::vector<PlayerRecord> ParseLedger(const Lines& lines);
Lines FormatLedger(const std::vector<PlayerRecord>& players);

// Reward: n small coins; 100 of them carry into one big coin, once a call.
void AddCoins(PlayerRecord& record, int32_t n);
// Penalty: n small coins, only from a player with at least 5 big coins.
void TakeCoins(PlayerRecord& record, int32_t n);
