// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/BlendBitmap.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

namespace {

// A source whose bottom-left pixel holds the key and (1, 0) the given colour.
Bitmap Source(Rgb color)
{
    Bitmap source(2, 2);
    source.SetBrushColor({255, 0, 255});
    source.FillRect(0, 0, 2, 2);
    source.SetPixel(1, 0, color);
    return source;
}

} // namespace

TEST(BlendBitmap, mixesEachChannelAndTruncates)
{
    const struct {
        uint8_t source, destination;
        uint16_t percent;
        uint8_t expected;
    } cases[] = {
        {200, 100, 50, 150},
        {255, 0, 5, 12}, // 12.75
        {1, 255, 99, 3}, // 0.99 + 2.55
        {10, 10, 37, 10},
    };
    for (const auto& c : cases) {
        Bitmap destination(2, 2);
        destination.SetBrushColor({c.destination, c.destination, c.destination});
        destination.FillRect(0, 0, 2, 2);
        // The key's green is 0, which no source green here equals.
        BlendBitmap(destination, Source({1, c.source, 1}), 0, 0, c.percent);
        EXPECT_EQ(destination.Pixel(1, 0).g, c.expected) << int(c.source) << " over " << int(c.destination);
    }
}

TEST(BlendBitmap, channelsEqualToTheKeyLeaveTheDestination)
{
    Bitmap destination(2, 2);
    destination.SetBrushColor({100, 100, 100});
    destination.FillRect(0, 0, 2, 2);
    // Red 255 and blue 255 equal the key's channels; green 200 differs.
    BlendBitmap(destination, Source({255, 200, 255}), 0, 0, 50);
    EXPECT_EQ(destination.Pixel(1, 0), (Rgb{100, 150, 100}));
    EXPECT_EQ(destination.Pixel(0, 1), (Rgb{100, 100, 100})); // the key pixel itself
}
