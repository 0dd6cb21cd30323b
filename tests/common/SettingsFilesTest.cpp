// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFiles.h"

#include <gtest/gtest.h>

using namespace SettingsFiles;

// Pins down how single settings lines are read and how the basic lines are put together, all on
// plain strings with no file involved.
TEST(SettingsFiles, switchLinesAreOffWhenTheyHoldAZeroAnywhere)
{
    EXPECT_FALSE(SwitchOn("Children=0"));
    EXPECT_TRUE(SwitchOn("Children=1"));
    EXPECT_FALSE(SwitchOn("Hint=10"));
    // Only a 0 turns a line off, so a missing value counts as on.
    EXPECT_TRUE(SwitchOn("Hint="));
    EXPECT_TRUE(SwitchOn("x"));
}

TEST(SettingsFiles, algEntriesAreCutAtEachComma)
{
    EXPECT_EQ(AlgEntries("Alg=0,1,"), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(AlgEntries("Alg=1,"), (std::vector<std::string>{"1"}));
    // Nothing after the equals sign gives an empty list, not one empty entry.
    EXPECT_EQ(AlgEntries("Alg="), (std::vector<std::string>{}));
    // A last entry without its comma still counts.
    EXPECT_EQ(AlgEntries("Alg=0,1"), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(AlgEntries("Alg=1"), (std::vector<std::string>{"1"}));
    // Repeated entries are kept in their order, and a line without the "Alg=" prefix is cut from
    // its start.
    EXPECT_EQ(AlgEntries("0,0,1,"), (std::vector<std::string>{"0", "0", "1"}));
}

TEST(SettingsFiles, basicLinesFollowTheDialogsChoices)
{
    const struct {
        // The flags stand for Children, Alg entry 0, Alg entry 1, Hint and MultiStep, in that
        // order.
        BasicChoices choices;
        Lines expected;
    } cases[] = {
        {{false, true, false, true, true}, {"Children=0", "Alg=0,", "Hint=1", "MultiStep=1"}},
        {{true, true, true, true, true}, {"Children=1", "Alg=0,1,", "Hint=1", "MultiStep=1"}},
        {{false, false, true, false, true}, {"Children=0", "Alg=1,", "Hint=0", "MultiStep=1"}},
        // Neither operation: addition. Hints without step-by-step answering: off.
        {{false, false, false, true, false}, {"Children=0", "Alg=0,", "Hint=0", "MultiStep=0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BasicLines(c.choices), c.expected);
}
