// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportText.h"

#include <gtest/gtest.h>

// The example stands under the mistake's name, so it does not repeat it.
TEST(ReportText, anExampleShowsTheProblemAndWhatTheChildWrote)
{
    // Columns count from the units: 0 is 个位, 1 is 十位 and 2 is 百位. A column of -1 means the whole
    // answer, so 59 is quoted without naming a place.
    const struct {
        QChar operation;
        int first, second, column, given;
        const char* text;
    } cases[] = {
        {'+', 35, 48, 1, 7, "35 + 48：十位写了 7"},
        {'+', 35, 48, 0, 3, "35 + 48：个位写了 3"},
        {'-', 52, 7, -1, 59, "52 - 7：写了 59"},
        {'-', 305, 18, 2, 3, "305 - 18：百位写了 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MistakeExample(c.operation, c.first, c.second, c.column, c.given), QString::fromUtf8(c.text));
}

TEST(ReportText, percentsRoundAndSayWhenThereIsNothingToCount)
{
    // Two of three is 66.67%, so 67% proves rounding to nearest, not cutting off.
    EXPECT_EQ(PercentText(2, 3), "67%");
    EXPECT_EQ(PercentText(0, 5), "0%");
    EXPECT_EQ(PercentText(5, 5), "100%");
    EXPECT_EQ(PercentText(0, 0), QString::fromUtf8("—"));
}
