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

// A blend cut to a clip gives, inside it, the pixels of the whole blend, and
// leaves everything outside it alone, wherever the source stands.
TEST(BlendBitmap, aClippedBlendChangesOnlyTheClipAndMatchesTheWholeBlendThere)
{
    Bitmap source(6, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            source.SetPixel(x, y, {uint8_t(40 * x), uint8_t(50 * y), uint8_t(7 * x * y)});
    source.SetPixel(0, 4, {255, 0, 255}); // the key
    Bitmap ground(8, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 8; ++x)
            ground.SetPixel(x, y, {uint8_t(30 * x), 90, uint8_t(35 * y)});
    const PixelRect clip{2, 1, 3, 4};
    for (const Point at : {Point{0, 0}, Point{3, 2}, Point{-2, -1}, Point{4, 4}}) {
        Bitmap whole = ground;
        BlendBitmap(whole, source, at.x, at.y, 37);
        Bitmap clipped = ground;
        BlendBitmap(clipped, source, at.x, at.y, 37, clip);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool inside = x >= clip.left && x < clip.left + clip.width && y >= clip.top
                                    && y < clip.top + clip.height;
                EXPECT_EQ(clipped.Pixel(x, y), (inside ? whole : ground).Pixel(x, y))
                    << "source at " << at.x << "," << at.y << ", pixel " << x << "," << y;
            }
    }
}
