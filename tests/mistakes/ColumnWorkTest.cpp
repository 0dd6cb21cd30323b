// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "algo/TAdd.h"
#include "algo/TDec.h"
#include "mistakes/ColumnWork.h"
#include "platform/Bitmap.h"
#include "settings/SettingsFiles.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The engines in step-by-step mode on a temporary AppDir.
class ColumnWorkTest : public ::testing::Test {
protected:
    // The settings are written in the constructor, so they are on disk before a test body creates
    // an engine.
    ColumnWorkTest()
    {
        dir.WriteLines("Set", SettingsFiles::kBasic, {"Children=0", "Alg=0,1,", "Hint=1", "MultiStep=1"});
        dir.WriteLines("Set", SettingsFiles::kAddSet, GbkLines({"2位数+2位数"}));
        dir.WriteLines("Set", SettingsFiles::kDecSet, GbkLines({"2位数-2位数"}));
    }

    // Walks `first` op `second` through the engine column by column: each
    // column's expected value must be the one the engine accepts.
    void ExpectSameColumns(TEngineBase& engine, char op, int32_t first, int32_t second)
    {
        SCOPED_TRACE(std::to_string(first) + op + std::to_string(second));
        engine.StartProblem(first, second);
        const std::vector<ColumnWork> columns = WorkColumns(op, first, second);
        // An ASSERT here leaves only this helper; the caller goes on with its next pair of
        // operands.
        ASSERT_EQ(int32_t(columns.size()), engine.GetColumnCount());
        for (size_t c = 0; c < columns.size(); ++c) {
            // A deliberately wrong answer, given so that the engine's own expected value can be
            // read from LastJudgement before the right one is entered.
            engine.CheckAnswer(-1);
            EXPECT_EQ(engine.LastJudgement().expected, columns[c].expected) << "column " << c;
            // Stops when an answer is refused, since the columns after it would be compared out of
            // step.
            ASSERT_TRUE(engine.CheckAnswer(columns[c].expected)) << "column " << c;
            engine.NextColumn();
        }
        EXPECT_TRUE(engine.IsSolved());
    }

    TempAppDir dir;
    Bitmap board{170, 196};
    Bitmap hint{100, 100};
};

} // namespace

TEST_F(ColumnWorkTest, namesTheColumnDigitsCarriesAndBorrows)
{
    const std::vector<ColumnWork> sum = WorkColumns('+', 95, 17);
    ASSERT_EQ(sum.size(), 2u);
    // Column 0 is the ones: 5 + 7 is expected as the whole 12, not as the digit 2.
    EXPECT_EQ(sum[0].expected, 12);
    EXPECT_EQ(sum[1].carryIn, 1);
    // 9 + 1 + 1 = 11, so the last carry stays in this answer and makes no third column.
    EXPECT_EQ(sum[1].expected, 11);

    const std::vector<ColumnWork> difference = WorkColumns('-', 153, 57);
    ASSERT_EQ(difference.size(), 3u);
    EXPECT_TRUE(difference[0].borrows);
    EXPECT_EQ(difference[1].carryIn, 1);
    EXPECT_TRUE(difference[1].borrows);
    // 5 - 1 - 5 = -1, so a ten is borrowed and 9 remains.
    EXPECT_EQ(difference[1].expected, 9);
    EXPECT_FALSE(difference[2].borrows);
    // 1 - 1 = 0: a leading zero is still a column to be answered.
    EXPECT_EQ(difference[2].expected, 0);
}

// Mistakes are named against the same column answers the engines accept.
TEST_F(ColumnWorkTest, expectsWhatTheEnginesAcceptInEveryColumn)
{
    // Both engines serve all the pairs below, so StartProblem must also clear what the previous
    // problem left behind.
    TAdd add(board, hint);
    TDec dec(board, hint);
    for (int32_t first : {0, 7, 9, 10, 52, 95, 99, 100, 105, 153, 909, 999}) {
        for (int32_t second : {0, 1, 8, 9, 17, 48, 57, 98, 99, 100, 999}) {
            ExpectSameColumns(add, '+', first, second);
            if (second <= first)
                ExpectSameColumns(dec, '-', first, second);
        }
    }
}
