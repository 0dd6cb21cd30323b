// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainLayout.h"
#include "platform/PixelScale.h"

#include <gtest/gtest.h>

namespace {

// Reduces a control to its top left corner, so the tables below compare positions and leave sizes
// out.
std::pair<int, int> At(const ControlRect& r)
{
    return {r.left, r.top};
}

} // namespace

TEST(MainLayout, placesTheControlsOnA1024By768Screen)
{
    // The answer panel's 293 is 229 + 59 + 5: the coin count's left edge, the third argument and a
    // gap.
    const MainLayout l = ComputeMainLayout(1024, 768, 59);
    EXPECT_EQ(At(l.who), std::pair(10, 10));
    EXPECT_EQ(At(l.exitButton), std::pair(957, 22));
    EXPECT_EQ(At(l.settingsButton), std::pair(957, 66));
    EXPECT_EQ(At(l.aboutButton), std::pair(957, 110));
    EXPECT_EQ(At(l.reportButton), std::pair(957, 154));
    EXPECT_EQ(At(l.moneyImage), std::pair(0, 605));
    EXPECT_EQ(At(l.moneyLabel1), std::pair(229, 635));
    EXPECT_EQ(At(l.moneyLabel2), std::pair(229, 725));
    EXPECT_EQ(At(l.answerPanel), std::pair(293, 663)); // 179 at first, moved right of the coin count
    EXPECT_EQ(At(l.hintButton), std::pair(10, 205));   // no room: right under the selector
}

TEST(MainLayout, placesTheControlsOnA1920By1080Screen)
{
    // The 896 extra pixels of width move the centred panel by half, 179 + 448 = 627, already clear
    // of the coin count. The right-hand buttons keep their 67 from the edge, and the coin picture
    // its 163 from the bottom: 1080 - 163 = 917.
    const MainLayout l = ComputeMainLayout(1920, 1080, 59);
    EXPECT_EQ(At(l.answerPanel), std::pair(627, 975));
    EXPECT_EQ(At(l.moneyImage), std::pair(0, 917));
    EXPECT_EQ(At(l.hintButton), std::pair(10, 360));
    EXPECT_EQ(At(l.exitButton), std::pair(1853, 22));
    EXPECT_EQ(At(l.reportButton), std::pair(1853, 154));
}

TEST(MainLayout, theFillFactorIsTheSmallerRatioToTheDesignedScreenAndNeverBelowOne)
{
    // Sizes as Qt gives them: the desktop's own factor has divided them.
    const struct {
        int width, height;
        double desktop;
        double fill;
    } cases[] = {
        {1024, 768, 1, 1.0},      {1366, 768, 1, 1.0},   {1920, 1080, 1, 1.40625}, {2560, 1440, 1, 1.875},
        {1280, 1024, 1, 1.25},    {3440, 1440, 1, 1.875}, {800, 600, 1, 1.0},      {3840, 2160, 1, 2.8125},
        {3840, 2160, 2, 1.40625}, {3840, 2160, 1.5, 1.875}, {2560, 1600, 2, 800.0 / 768},
    };
    // For 2560 x 1600 at 2, Qt reports 1280 x 800; the ratios are 1.25 and 800 / 768, and the
    // smaller wins. 800 x 600 would give 0.78 and is held at 1.
    for (const auto& c : cases) {
        const int width = int(c.width / c.desktop);
        const int height = int(c.height / c.desktop);
        EXPECT_DOUBLE_EQ(ChooseFillFactor(width, height), c.fill) << c.width << "x" << c.height << " at " << c.desktop;
    }
}

TEST(MainLayout, aFilledScreenKeepsTheLayoutRulesInLargerUnits)
{
    // 1920 x 1080 filled: the rules run on 1365 x 768 units, each 1.40625 pixels.
    const double fill = ChooseFillFactor(1920, 1080);
    // 1920 / 1.40625 is 1365.33, taken as 1365. Rounding up to 1366 would reach 1920.9 pixels,
    // past the screen's edge.
    const int width = ToUnits(1920, fill);
    const int height = ToUnits(1080, fill);
    EXPECT_EQ(width, 1365);
    EXPECT_EQ(height, 768);
    const MainLayout l = ComputeMainLayout(width, height, 59);
    EXPECT_EQ(At(l.who), std::pair(10, 10));
    EXPECT_EQ(At(l.moneyImage), std::pair(0, 605));
    // 179 plus half of the 341 extra units is 349.5, expected here as 350.
    EXPECT_EQ(At(l.answerPanel), std::pair(350, 663));
    // Every control stays on the screen in its real pixels.
    for (const ControlRect& r : {l.who, l.answerPanel, l.exitButton, l.reportButton, l.moneyImage, l.hintButton}) {
        // The far edge is summed in units and converted once, so left and width do not each add a
        // rounding of their own.
        EXPECT_LE(ToPixels(r.left + r.width, fill), 1920);
        EXPECT_LE(ToPixels(r.top + r.height, fill), 1080);
    }
}
