// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineFixture.h"

#include "algo/ColumnDigits.h"
#include "settings/SettingsFiles.h"

#include <map>
#include <set>
#include <utility>

namespace {

using Pair = std::pair<int32_t, int32_t>;

// Draws problems in bulk and compares them with operand pairs found by brute force. Where
// particular kinds matter, a test writes their lines first and then makes or reloads the engine.
// DrawMany tallies what comes out of NewProblem and GetItem, while AllPairs with SumFits derives
// the permitted pairs without asking the engine, so coverage and evenness can both be judged. The
// later tests probe the second-operand rule directly, the choice among several kinds, and the
// replay of stored pairs.
std::map<Pair, int> DrawMany(TEngineBase& engine, int count)
{
    std::map<Pair, int> seen;
    for (int i = 0; i < count; ++i) {
        engine.NewProblem();
        ++seen[{engine.GetItem().First, engine.GetItem().Second}];
    }
    return seen;
}

// The sum test of a kind, pair by pair.
bool SumFits(const ProblemKind& kind, int64_t first, int64_t second)
{
    // The operands arrive as 64-bit values, so neither the sum nor its comparison can overflow,
    // even with bounds at the ends of the 32-bit range.
    const int64_t sum = first + second;
    const bool relation = kind.Relation == kRelationGreater ? sum > kind.Bound
                          : kind.Relation == kRelationEqual ? sum == kind.Bound
                          : kind.Relation == kRelationLess  ? sum < kind.Bound
                                                            : true;
    // With equal digit counts both orders count as separate pairs, such as 12+10 and 10+12.
    // Otherwise the larger operand has to come first.
    return relation && (kind.FirstDigits == kind.SecondDigits || first >= second);
}

std::set<Pair> AllPairs(const ProblemKind& kind, const std::function<bool(int32_t, int32_t)>& fits)
{
    std::set<Pair> pairs;
    // 0 to 999 covers every operand of one to three digits. The digit counts are tested before the
    // predicate, so it is never asked about an operand of the wrong length.
    for (int32_t a = 0; a < 1000; ++a)
        for (int32_t b = 0; b < 1000; ++b)
            if (ColumnDigits::Count(a) == kind.FirstDigits && ColumnDigits::Count(b) == kind.SecondDigits
                && fits(a, b))
                pairs.insert({a, b});
    return pairs;
}

std::set<Pair> Keys(const std::map<Pair, int>& seen)
{
    // Dropping the tallies lets coverage be compared as a plain set, apart from how often each
    // pair came up.
    std::set<Pair> keys;
    for (const auto& [pair, count] : seen)
        keys.insert(pair);
    return keys;
}

} // namespace

using Generation = EngineTest;

TEST_F(Generation, moreThanTenGivesEveryPairWithSumElevenToEighteenAboutEquallyOften)
{
    WriteKinds(SettingsFiles::kAddSet, {"1位数+1位数>10(1硬币)"});
    auto add = MakeAdd();
    const auto seen = DrawMany(*add, 3600);
    EXPECT_EQ(add->GetKindCoins(), 1);
    ASSERT_EQ(seen.size(), 36u); // 8 + 7 + ... + 1 pairs
    for (const auto& [pair, count] : seen) {
        const auto [a, b] = pair;
        EXPECT_GE(a + b, 11);
        EXPECT_LE(a + b, 18);
        // An operand of 1 would need a partner of 10 to reach 11, which is no longer one digit.
        EXPECT_GE(a, 2);
        EXPECT_GE(b, 2);
        // The band is about five standard deviations wide on each side, yet it catches a draw that
        // picks the first operand evenly and then a partner. There 2, whose only partner is 9,
        // would give 2+9 about 3600 / 8 = 450 times.
        EXPECT_GT(count, 50) << a << "+" << b; // 100 expected
        EXPECT_LT(count, 150) << a << "+" << b;
    }
}

TEST_F(Generation, operandsHaveExactlyTheKindsDigitsAndTheProblemStartsAtTheOnes)
{
    struct Case {
        const char* line;
        bool addition;
        // It is false for three-digit operands because each of 900 values is expected only about
        // twice in 2000 draws, so an end is easily missed. For two digits minus two digits, 10 has
        // the single partner 10 among 4095 pairs.
        bool endsSeen; // both ends of the first operand's range come up in 2000 draws
    };
    const Case cases[] = {
        {"2位数+1位数", true, true},   {"2位数+2位数", true, true},   {"3位数+1位数", true, false},
        {"3位数+2位数", true, false},  {"3位数+3位数", true, false},  {"1位数+1位数", true, true},
        {"1位数-1位数", false, true},  {"2位数-1位数", false, true},  {"2位数-2位数", false, false},
        {"3位数-1位数", false, false}, {"3位数-2位数", false, false}, {"3位数-3位数", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WriteKinds(c.addition ? SettingsFiles::kAddSet : SettingsFiles::kDecSet, {c.line});
        std::unique_ptr<TEngineBase> engine;
        if (c.addition)
            engine = MakeAdd();
        else
            engine = MakeDec();
        const ProblemKind kind = engine->GetKinds().at(0);
        // Both start values lie outside 0 to 999, so the first draw replaces them.
        int32_t lowest = 1000, highest = -1;
        for (int i = 0; i < 2000; ++i) {
            engine->NewProblem();
            const rItem& item = engine->GetItem();
            ASSERT_EQ(ColumnDigits::Count(item.First), kind.FirstDigits) << item.First;
            ASSERT_EQ(ColumnDigits::Count(item.Second), kind.SecondDigits) << item.Second;
            // Only an addition of equally long operands may put the smaller one first.
            if (!c.addition || kind.FirstDigits != kind.SecondDigits)
                ASSERT_GE(item.First, item.Second);
            lowest = std::min(lowest, item.First);
            highest = std::max(highest, item.First);
            // Columns are counted by the first operand alone. The digit row below is one longer,
            // since a sum can gain a digit, as in 999+999=1998, and -1 marks a place not yet
            // filled.
            ASSERT_EQ(engine->GetColumnCount(), kind.FirstDigits);
            ASSERT_EQ(engine->GetCurrentColumn(), 0);
            ASSERT_FALSE(engine->IsSolved());
            ASSERT_EQ(engine->GetLastProgress(), kStartTick);
            ASSERT_EQ(item.Digits, std::vector<int32_t>(size_t(kind.FirstDigits) + 1, -1));
        }
        if (c.endsSeen) {
            EXPECT_EQ(lowest, DigitSpan(kind.FirstDigits).low);
            EXPECT_EQ(highest, DigitSpan(kind.FirstDigits).high);
        }
    }
}

TEST_F(Generation, narrowRelationsGiveEachOfTheirFewPairsAboutEquallyOften)
{
    struct Case {
        const char* line;
        size_t pairs;
    };
    const Case cases[] = {
        {"3位数+3位数=1998", 1},
        {"2位数+2位数=198", 1},
        {"1位数+1位数>17", 1},
        {"2位数+2位数<25", 15},   // 10+10..14, 11+10..13, ..., 14+10
        {"3位数+2位数=150", 41},  // 100+50 .. 140+10
        {"3位数+1位数<105", 15},
        {"2位数+1位数>105", 6},   // 99+7..9, 98+8..9, 97+9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WriteKinds(SettingsFiles::kAddSet, {c.line});
        auto add = MakeAdd();
        const ProblemKind kind = add->GetKinds().at(0);
        // Scaling the draws with the number of pairs keeps 200 expected for each, so one band of
        // 120 to 280 serves all cases. A kind with a single pair gives exactly 200.
        const int draws = int(c.pairs) * 200;
        const auto seen = DrawMany(*add, draws);
        // The enumerated set is checked against the hand-counted size first, so a mistake in
        // SumFits cannot quietly agree with the engine.
        const std::set<Pair> expected = AllPairs(kind, [&](int32_t a, int32_t b) { return SumFits(kind, a, b); });
        EXPECT_EQ(expected.size(), c.pairs);
        EXPECT_EQ(Keys(seen), expected);
        for (const auto& [pair, count] : seen) {
            EXPECT_GT(count, 120) << pair.first << "+" << pair.second; // 200 expected
            EXPECT_LT(count, 280) << pair.first << "+" << pair.second;
        }
    }
}

TEST_F(Generation, additionAcceptsExactlyThePairsWhoseSumFitsTheKind)
{
    // The extreme bounds make a relation hold for all pairs or for none: every one-digit sum is
    // below 2147483647, and no sum equals the lowest 32-bit value, so there both the accepted set
    // and the count must be empty. That value is written as a subtraction because 2147483648 does
    // not fit an int.
    const ProblemKind kinds[] = {
        {1, 1, 10, kRelationGreater, 1}, {2, 1},  {2, 2},  {3, 3},
        {3, 1, 500, kRelationLess},      {2, 2, 120, kRelationEqual},
        {3, 2, 1000, kRelationGreater},  {2, 2, -5, kRelationGreater},
        {1, 1, 2147483647, kRelationLess}, {3, 3, -2147483647 - 1, kRelationEqual},
    };
    auto add = MakeAdd();
    for (const ProblemKind& kind : kinds) {
        SCOPED_TRACE(::testing::Message() << kind.FirstDigits << kind.SecondDigits << " " << kind.Relation << " "
                                          << kind.Bound);
        // The kind is handed straight to SecondOperands, so no kinds file is needed. The same rule
        // serves the pair-by-pair membership test and CountPairs, whose total has to match the
        // enumerated set.
        const auto rule = [&](int32_t first) { return add->SecondOperands(kind, first); };
        const auto accepted = [&](int32_t a, int32_t b) { return rule(a).Contains(b); };
        const std::set<Pair> fitting = AllPairs(kind, [&](int32_t a, int32_t b) { return SumFits(kind, a, b); });
        EXPECT_EQ(AllPairs(kind, accepted), fitting);
        EXPECT_EQ(CountPairs(kind, rule), int64_t(fitting.size()));
    }
}

TEST_F(Generation, subtractionNeverGoesBelowZeroAndCanGiveZero)
{
    WriteKinds(SettingsFiles::kDecSet, {"2位数-2位数"});
    auto dec = MakeDec();
    const auto seen = DrawMany(*dec, 4000);
    int equal = 0;
    for (const auto& [pair, count] : seen) {
        ASSERT_LE(pair.second, pair.first);
        // Adds up draws, not distinct pairs. 90 of the 4095 possible pairs have equal operands, so
        // an even draw gives about 88 of them in 4000.
        equal += pair.first == pair.second ? count : 0;
    }
    EXPECT_GT(equal, 0);

    WriteKinds(SettingsFiles::kDecSet, {"1位数-1位数"});
    // The same engine takes up the rewritten file here; without this call it would go on drawing
    // two-digit problems.
    dec->LoadSettings();
    const std::set<Pair> all = Keys(DrawMany(*dec, 2000));
    // A first operand a has a + 1 partners, and 1 + 2 + ... + 10 = 55. With about 36 draws for
    // each pair, a missing one is very unlikely.
    EXPECT_EQ(all.size(), 55u); // every b <= a in 0..9
    EXPECT_TRUE(all.count({0, 0}));
    EXPECT_TRUE(all.count({9, 0}));
}

TEST_F(Generation, everyKindOfTheFileIsPickedWithItsCoins)
{
    // The digit counts differ so that the column count alone tells which kind was drawn.
    WriteKinds(SettingsFiles::kAddSet, {"1位数+1位数(1硬币)", "3位数+3位数(3硬币)"});
    auto add = MakeAdd();
    std::map<int32_t, int> coinsByColumns;
    for (int i = 0; i < 200; ++i) {
        add->NewProblem();
        const int32_t columns = add->GetColumnCount();
        ASSERT_EQ(add->GetKindCoins(), columns == 1 ? 1 : 3) << add->GetItem().First;
        ++coinsByColumns[columns];
    }
    // An even choice gives about 100 each. Coins must not act as weights: at 1 to 3 the first kind
    // would come up only about 50 times.
    EXPECT_GT(coinsByColumns[1], 60);
    EXPECT_GT(coinsByColumns[3], 60);
}

// A stored problem is set again only when the engine could have drawn it for
// its kind; any other pair gives a fresh problem of that kind, whose answer
// row has room for its answer.
TEST_F(Generation, aReplayedProblemIsSetOnlyWhenItFitsItsKind)
{
    WriteKinds(SettingsFiles::kAddSet, {"2位数+1位数", "1位数+1位数>10"});
    WriteKinds(SettingsFiles::kDecSet, {"2位数-1位数"});
    WriteSwitches(true, false);
    auto add = MakeAdd();
    auto dec = MakeDec();
    struct Replay {
        TEngineBase* engine;
        size_t kind;
        int32_t first;
        int32_t second;
        bool kept;
    };
    const Replay replays[] = {
        {dec.get(), 0, 52, 8, true},   {dec.get(), 0, 10, 0, true},
        {dec.get(), 0, 5, -1000, false}, {dec.get(), 0, 52, 60, false}, // below zero
        {dec.get(), 0, 152, 8, false},  {dec.get(), 0, 52, 18, false},  // digit counts
        {dec.get(), 0, -2147483647 - 1, 1, false},
        {add.get(), 0, 35, 4, true},    {add.get(), 0, 4, 35, false},   // the larger comes first
        {add.get(), 0, 999999, 9, false}, {add.get(), 1, 7, 8, true},
        {add.get(), 1, 3, 4, false},    // the sum is not above 10
    };
    for (const Replay& r : replays) {
        SCOPED_TRACE(::testing::Message() << r.engine->Operation() << " kind " << r.kind << ": " << r.first << ", "
                                          << r.second);
        r.engine->ReplayProblem(r.kind, r.first, r.second);
        const rItem& item = r.engine->GetItem();
        // A refused pair cannot come back by chance, because the fresh problem fits the kind and
        // the stored pair does not.
        EXPECT_EQ(item.First == r.first && item.Second == r.second, r.kept);
        const ProblemKind& kind = r.engine->GetKinds()[r.kind];
        // The requested kind stays current even when its stored pair is refused.
        EXPECT_EQ(r.engine->CurrentKind(), kind);
        EXPECT_EQ(ColumnDigits::Count(item.First), kind.FirstDigits);
        EXPECT_EQ(ColumnDigits::Count(item.Second), kind.SecondDigits);
        // The right whole answer is accepted and written into the row.
        const int64_t answer = r.engine->Operation() == '+' ? int64_t(item.First) + item.Second
                                                           : int64_t(item.First) - item.Second;
        EXPECT_TRUE(r.engine->CheckAnswer(int32_t(answer)));
        EXPECT_TRUE(r.engine->IsSolved());
    }
}
