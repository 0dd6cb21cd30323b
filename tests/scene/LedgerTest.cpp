// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/PlayerRecord.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <limits>

// Checks the ledger from its text to its coins: lines of GBK bytes become player records, records
// become lines again, and rewards and penalties change the two coin counts. A player's place in
// the list matters as much as the name, so short and damaged ledgers must keep their order.
TEST(Ledger, linesReadByTheirParts)
{
    // A line without an equals sign gives an empty record, and a lone number counts as small
    // coins. Names end within ten bytes, two per Chinese character: a一二三四五 needs eleven, so it
    // stops after 四 at nine.
    const struct {
        std::string line;
        std::string name;
        int32_t big, small;
    } cases[] = {
        {Gbk("我=3,45"), Gbk("我"), 3, 45},
        {Gbk("妈妈=,7"), Gbk("妈妈"), 0, 7},
        {"abc", "", 0, 0},
        {"x= 12 ,-3", "x", 12, -3},
        {"x=5", "x", 0, 5},
        {Gbk("一二三四五六=1,2"), Gbk("一二三四五"), 1, 2},
        {Gbk("a一二三四五=1,2"), Gbk("a一二三四"), 1, 2}, // never half a character
        {"big=99999999999,1", "big", std::numeric_limits<int32_t>::max(), 1},
    };
    for (const auto& c : cases) {
        const PlayerRecord r = ParsePlayerLine(c.line);
        EXPECT_EQ(r.Name, c.name) << c.line;
        EXPECT_EQ(r.BigCoins, c.big) << c.line;
        EXPECT_EQ(r.SmallCoins, c.small) << c.line;
    }
    EXPECT_EQ(FormatPlayerLine(ParsePlayerLine(Gbk("我=3,45"))), Gbk("我=3,45"));
}

TEST(Ledger, missingPlayersAreAddedWithTheirUsualNames)
{
    const auto players = ParseLedger({Gbk("我=3,45")});
    ASSERT_EQ(players.size(), 4u);
    // Missing places are filled by position, so a single line leaves the second to fourth names to
    // add.
    EXPECT_EQ(FormatLedger(players), (Lines{Gbk("我=3,45"), Gbk("弟弟=0,0"), Gbk("爸爸=0,0"), Gbk("姐姐=0,0")}));
    EXPECT_EQ(ParseLedger({}).front().Name, Gbk("我"));
    EXPECT_EQ(ParseLedger(Lines(6, "x=1,1")).size(), 6u);
}

TEST(Ledger, rewardsCarryOnceIntoBigCoins)
{
    // A hundred small coins make a big one: 98 + 3 = 101 leaves 1. In the last row the sum passes
    // the int32_t range, yet 100 must come off the true sum, giving the maximum less 95.
    const struct {
        int32_t big, small, n;
        int32_t expectedBig, expectedSmall;
    } cases[] = {
        {0, 10, 1, 0, 11},
        {2, 98, 3, 3, 1},
        {2, 60, 150, 3, 110}, // a single carry per reward
        {std::numeric_limits<int32_t>::max(), 99, 1, std::numeric_limits<int32_t>::max(), 0},
        {0, std::numeric_limits<int32_t>::max(), 5, 1, std::numeric_limits<int32_t>::max() - 95},
    };
    for (const auto& c : cases) {
        PlayerRecord r{"p", c.big, c.small};
        AddCoins(r, c.n);
        EXPECT_EQ(r.BigCoins, c.expectedBig) << c.big << "," << c.small << " +" << c.n;
        EXPECT_EQ(r.SmallCoins, c.expectedSmall) << c.big << "," << c.small << " +" << c.n;
    }
}

TEST(Ledger, penaltiesOnlyFromFiveBigCoinsOn)
{
    // Below five big coins nothing is taken, not even from 50 small ones. From five on, a negative
    // result borrows once: 0 - 1 + 100 = 99.
    const struct {
        int32_t big, small;
        int32_t expectedBig, expectedSmall;
    } cases[] = {
        {4, 0, 4, 0},
        {3, 50, 3, 50},
        {5, 0, 4, 99},
        {5, 10, 5, 9},
        {7, std::numeric_limits<int32_t>::min(), 6, std::numeric_limits<int32_t>::min() + 99},
    };
    for (const auto& c : cases) {
        PlayerRecord r{"p", c.big, c.small};
        TakeCoins(r, 1);
        EXPECT_EQ(r.BigCoins, c.expectedBig) << c.big << "," << c.small;
        EXPECT_EQ(r.SmallCoins, c.expectedSmall) << c.big << "," << c.small;
    }
}

// A damaged byte loses only itself: no nameless player, no one moved to
// another picture.
TEST(Ledger, aNulInsideALineKeepsItsPlayerAndEveryLaterSlot)
{
    using namespace std::string_literals;
    // The NUL is a separate literal because "\05" would be read as one octal escape. The s suffix
    // keeps it, where a plain "\0" would add nothing.
    const std::string bytes = Gbk("我=3,4") + "\0"s + "5\r\n" + Gbk("弟") + "\0"s + Gbk("弟=7,0\r\n爸爸=1,2\r\n姐姐=0,9\r\n");
    const auto players = ParseLedger(SplitLines(bytes, NulByte::Dropped));
    EXPECT_EQ(FormatLedger(players),
              (Lines{Gbk("我=3,45"), Gbk("弟弟=7,0"), Gbk("爸爸=1,2"), Gbk("姐姐=0,9")}));
}
