// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppError.h"
#include "platform/Numbers.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <limits>

// Checks two ways of reading a 32-bit integer from text. LenientInt yields 0 when no number leads
// the text and clamps values beyond the int32_t limits, while StrictInt needs the whole text to be
// one number and otherwise fails with a message quoting it.
TEST(Numbers, lenientTakesTheLeadingWellFormedPart)
{
    // The base decides what counts as a digit: "$1F" gives 0 as Decimal but 1 * 16 + 15 = 31 as
    // DecimalOrHex.
    const struct {
        const char* text;
        NumberBase base;
        int32_t expected;
    } cases[] = {
        {"12", NumberBase::Decimal, 12},
        {"  7abc", NumberBase::Decimal, 7},
        {"-45,", NumberBase::Decimal, -45},
        {"+3", NumberBase::Decimal, 3},
        {"", NumberBase::Decimal, 0},
        {"abc", NumberBase::Decimal, 0},
        {"- 5", NumberBase::Decimal, 0},
        {"$1F", NumberBase::Decimal, 0},
        {"$1F", NumberBase::DecimalOrHex, 31},
        {"0x10]", NumberBase::DecimalOrHex, 16},
        {"99999999999", NumberBase::Decimal, std::numeric_limits<int32_t>::max()},
        {"-99999999999", NumberBase::Decimal, std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LenientInt(c.text, c.base), c.expected) << '"' << c.text << '"';
}

TEST(Numbers, strictAcceptsExactlyOneNumber)
{
    EXPECT_EQ(StrictInt("42"), 42);
    EXPECT_EQ(StrictInt("  -8"), -8);
    EXPECT_EQ(StrictInt("$ff"), 255);
    EXPECT_EQ(StrictInt("2147483647"), 2147483647);
    EXPECT_EQ(StrictInt("-2147483648"), std::numeric_limits<int32_t>::min());
}

// Leading spaces pass but a trailing one fails, and 2147483648, one above the maximum, is an error
// here rather than clamped.
TEST(Numbers, strictRejectsAnythingElseWithTheTextInTheMessage)
{
    for (const std::string text : {"", " ", "12 ", "1a", "2147483648", "+", "0x"})
        EXPECT_EQ(ErrorOf([&] { StrictInt(text); }), "'" + text + "' is not a valid integer value");
}
