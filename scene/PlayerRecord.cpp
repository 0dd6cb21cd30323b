// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/PlayerRecord.h"

#include "platform/Gbk.h"
#include "platform/Numbers.h"

#include <QString>

#include <algorithm>
#include <limits>

namespace {

// The players of a new ledger: the child first, then the three others of the
// player selector.
const char* const kDefaultNames[] = {"我", "弟弟", "爸爸", "姐姐"};

// Saturates at the ends of int32_t. The coin functions compute in 64 bits and narrow through here,
// so an extreme balance sticks at the limit instead of wrapping.
int32_t Clamp(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

} // namespace

PlayerRecord ParsePlayerLine(const std::string& line)
{
    PlayerRecord record;
    const size_t equals = line.find('=');
    // A part that lacks its mark is empty, and the text after it stays whole.
    if (equals != std::string::npos)
        record.Name = CutGbk(line.substr(0, equals), kMaxNameBytes);
    // Without "=" the name stays empty and the whole line is read as coins.
    const std::string rest = equals == std::string::npos ? line : line.substr(equals + 1);
    const size_t comma = rest.find(',');
    // A lone number counts as small coins: "=45" gives 0 big and 45 small.
    if (comma == std::string::npos) {
        record.SmallCoins = LenientInt(rest);
    } else {
        record.BigCoins = LenientInt(rest.substr(0, comma));
        record.SmallCoins = LenientInt(rest.substr(comma + 1));
    }
    return record;
}

std::string FormatPlayerLine(const PlayerRecord& record)
{
    return record.Name + "=" + std::to_string(record.BigCoins) + "," + std::to_string(record.SmallCoins);
}

std::vector<PlayerRecord> ParseLedger(const Lines& lines)
{
    std::vector<PlayerRecord> players;
    for (const std::string& line : lines)
        players.push_back(ParsePlayerLine(line));
    // Missing players are filled in by position, so a ledger of two lines gains only the third and
    // fourth default names, while a longer one keeps all its lines. The names are converted
    // because records hold GBK bytes.
    for (size_t i = players.size(); i < std::size(kDefaultNames); ++i)
        players.push_back(PlayerRecord{ToGbk(QString::fromUtf8(kDefaultNames[i])), 0, 0});
    return players;
}

Lines FormatLedger(const std::vector<PlayerRecord>& players)
{
    Lines lines;
    for (const PlayerRecord& record : players)
        lines.push_back(FormatPlayerLine(record));
    return lines;
}

void AddCoins(PlayerRecord& record, int32_t n)
{
    const int64_t sum = int64_t(record.SmallCoins) + n;
    // Only one carry is made however large the sum: 90 small coins plus 250 leave 240 small and
    // one more big coin.
    if (sum < 100) {
        record.SmallCoins = Clamp(sum);
        return;
    }
    record.SmallCoins = Clamp(sum - 100);
    record.BigCoins = Clamp(int64_t(record.BigCoins) + 1);
}

void TakeCoins(PlayerRecord& record, int32_t n)
{
    // Tested before anything changes, so a player with 4 big coins loses nothing, not even small
    // coins.
    if (record.BigCoins < 5)
        return;
    const int64_t rest = int64_t(record.SmallCoins) - n;
    // A shortfall borrows one big coin: taking 30 from 5 big and 10 small gives -20, which becomes
    // 80 small and 4 big.
    if (rest < 0) {
        record.SmallCoins = Clamp(rest + 100);
        record.BigCoins = Clamp(int64_t(record.BigCoins) - 1);
    } else {
        record.SmallCoins = Clamp(rest);
    }
}
