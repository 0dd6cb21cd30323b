// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "algo/ProblemKinds.h"

#include "platform/AppError.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

namespace {

// Follows a problem kind from its text line to a ProblemKind, and on to a whole file of them.
// ParseKindLine reads one line under a KindSyntax, DigitCountsUsable limits the digit counts, and
// ReadKindsFile applies both the limits and a predicate supplied by the caller. Lines pass through
// Gbk before they reach the parser or the disk, whereas error messages are compared with the
// unconverted text.
constexpr KindSyntax kAddition{'+', true};
constexpr KindSyntax kSubtraction{'-', false};

struct KindLineCase {
    const char* line;
    KindSyntax syntax;
    ProblemKind expected; // FirstDigits, SecondDigits, Bound, Relation, Coins
};

// Missing parts fall back to 0 instead of failing: a sign with no number after it keeps its
// relation with bound 0, and brackets count as coins only when they hold both a number and the
// coin word.
const KindLineCase kKindLines[] = {
    {"1位数+1位数>10(1硬币)", kAddition, {1, 1, 10, kRelationGreater, 1}},
    {"2位数+1位数", kAddition, {2, 1, 0, kNoRelation, 0}},
    {"2位数+2位数", kAddition, {2, 2, 0, kNoRelation, 0}},
    {"3位数+3位数=1998", kAddition, {3, 3, 1998, kRelationEqual, 0}},
    {"1位数+1位数>10", kAddition, {1, 1, 10, kRelationGreater, 0}},
    {"2位数+2位数<50(2硬币)", kAddition, {2, 2, 50, kRelationLess, 2}},
    {"3位数+2位数(12硬币)", kAddition, {3, 2, 0, kNoRelation, 12}},
    // Signs are looked for in the order >, =, <; the last one found counts.
    {"2位数+2位数>20=30(1硬币)", kAddition, {2, 2, 30, kRelationEqual, 1}},
    {"2位数+2位数>(3硬币)", kAddition, {2, 2, 0, kRelationGreater, 3}},
    {"2位数+1位数(硬币)", kAddition, {2, 1, 0, kNoRelation, 0}},
    {"2位数+1位数(5)", kAddition, {2, 1, 0, kNoRelation, 0}},
    {"3位数-2位数", kSubtraction, {3, 2, 0, kNoRelation, 0}},
    {"1位数-1位数", kSubtraction, {1, 1, 0, kNoRelation, 0}},
    // Subtraction kinds carry no relation, but their coins still count.
    {"2位数-1位数>5(2硬币)", kSubtraction, {2, 1, 0, kNoRelation, 2}},
    {"3位数-3位数=100(4硬币)", kSubtraction, {3, 3, 0, kNoRelation, 4}},
};

TEST(KindLine, readsDigitCountsRelationBoundAndCoins)
{
    for (const KindLineCase& c : kKindLines) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ParseKindLine(Gbk(c.line), c.syntax), c.expected);
    }
}

TEST(KindLine, digitCountThatIsNoDigitFailsWithNumberError)
{
    // The digit counts are read at fixed places, the first character and the one after the
    // operator, so a leading space is already an error. The message names the whole character, not
    // a single byte of it.
    const std::pair<const char*, const char*> cases[] = {
        {"", "'' is not a valid integer value"},
        {"x位数+1位数", "'x' is not a valid integer value"},
        {"一位数+1位数", "'一' is not a valid integer value"},
        {"1位数+位数", "'位' is not a valid integer value"},
        {"1位数+", "'' is not a valid integer value"},
        {" 1位数+1位数", "' ' is not a valid integer value"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        try {
            ParseKindLine(Gbk(line), kAddition);
            // Reached only if nothing was thrown; without it a line that parsed would pass the
            // test unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const AppError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST(KindLine, usableDigitCountsAreOneToThreeWithTheFirstNotSmaller)
{
    EXPECT_TRUE(DigitCountsUsable({1, 1}));
    EXPECT_TRUE(DigitCountsUsable({3, 1}));
    EXPECT_TRUE(DigitCountsUsable({3, 3}));
    EXPECT_FALSE(DigitCountsUsable({1, 2}));
    EXPECT_FALSE(DigitCountsUsable({0, 0}));
    EXPECT_FALSE(DigitCountsUsable({4, 1}));
    // A single digit such as 9 can be read from a line, but it is still outside the usable range.
    EXPECT_FALSE(DigitCountsUsable({9, 9}));
}

TEST(KindsFile, keepsFileOrderAndNamesPathAndLineOfAnUnusableKind)
{
    TempAppDir dir;
    dir.WriteLines("Set", "Kinds.Dat", {Gbk("2位数+1位数"), Gbk("1位数+1位数>10(1硬币)")});
    // This predicate accepts everything, so a refusal below can come only from the digit counts.
    const auto anyKind = [](const ProblemKind&) { return true; };
    const auto kinds = ReadKindsFile(dir.File("Set", "Kinds.Dat"), kAddition, anyKind);
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], (ProblemKind{2, 1, 0, kNoRelation, 0}));
    EXPECT_EQ(kinds[1], (ProblemKind{1, 1, 10, kRelationGreater, 1}));

    // The good first line shows that the message counts lines from 1 and names the one that
    // failed.
    dir.WriteLines("Set", "Kinds.Dat", {Gbk("2位数+1位数"), Gbk("1位数+2位数(1硬币)")});
    try {
        ReadKindsFile(dir.File("Set", "Kinds.Dat"), kAddition, anyKind);
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Bad problem kind in " + dir.File("Set", "Kinds.Dat") + ", line 2: 1位数+2位数(1硬币)");
    }
}

TEST(KindsFile, kindTheEngineCannotProduceIsRefused)
{
    TempAppDir dir;
    dir.WriteLines("Set", "Kinds.Dat", {Gbk("3位数-1位数")});
    // Three digits minus one digit is a usable kind, so only the predicate can cause this refusal.
    const auto none = [](const ProblemKind&) { return false; };
    EXPECT_THROW(ReadKindsFile(dir.File("Set", "Kinds.Dat"), kSubtraction, none), AppError);
}

TEST(KindsFile, emptyFileGivesNoKindsAndMissingFileFails)
{
    TempAppDir dir;
    // A file of zero bytes holds no lines, so it gives an empty list. An empty line would be an
    // error, because the parser finds no digit in it.
    dir.WriteBytes("Set", "Kinds.Dat", "");
    const auto anyKind = [](const ProblemKind&) { return true; };
    EXPECT_TRUE(ReadKindsFile(dir.File("Set", "Kinds.Dat"), kAddition, anyKind).empty());
    try {
        ReadKindsFile(dir.File("Set", "Missing.Dat"), kAddition, anyKind);
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + dir.File("Set", "Missing.Dat"));
    }
}

} // namespace
