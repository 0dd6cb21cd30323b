// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"
#include "platform/TextMasks.h"

#include <QImage>

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <tuple>
#include <vector>

// The board's texts are rendered on another thread while the window is made:
// each shape must be the one the window's thread would render itself.
TEST(TextMasks, textsRenderedOnAnotherThreadAreTheOnesRenderedInPlace)
{
    NameFontStandIns();
    const std::vector<std::string> texts{"0", "7", "+", "-", "?", "借"};
    for (const double scale : {1.0, 1.5, 2.0}) {
        const bool smooth = scale > 1;
        // A size no other test draws at, so the shapes in place are new.
        RenderedTexts ahead =
            std::async(std::launch::async, RenderTexts, "Comic Sans MS", 27, scale, smooth, texts).get();
        ASSERT_EQ(ahead.masks.size(), texts.size());
        for (const auto& [text, mask] : ahead.masks) {
            const TextMask& inPlace = MaskOf("Comic Sans MS", 27, scale, smooth, text);
            EXPECT_FALSE(mask.shape.isNull()) << text;
            EXPECT_EQ(mask.shape, inPlace.shape) << text << " at " << scale;
            EXPECT_EQ(std::tuple(mask.left, mask.top, mask.inkLeft, mask.inkRight, mask.advance),
                      std::tuple(inPlace.left, inPlace.top, inPlace.inkLeft, inPlace.inkRight, inPlace.advance))
                << text << " at " << scale;
        }
    }
}

// Once kept, a shape rendered ahead is the one drawn: nothing is rendered
// for it again.
TEST(TextMasks, keptShapesAreServedAsTheyCame)
{
    RenderedTexts kept{"Comic Sans MS", 31, 1.0, false, {}};
    TextMask marker;
    marker.shape = QImage(3, 2, QImage::Format_ARGB32);
    marker.shape.fill(Qt::white);
    marker.advance = 123;
    kept.masks.emplace_back("5", marker);
    KeepTextMasks(std::move(kept));
    const TextMask& served = MaskOf("Comic Sans MS", 31, 1.0, false, "5");
    EXPECT_EQ(served.advance, 123);
    EXPECT_EQ(served.shape.size(), QSize(3, 2));
    // Another style of the same text is its own.
    EXPECT_NE(MaskOf("Comic Sans MS", 31, 2.0, true, "5").advance, 123);
}
