// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SceneItem.h"
#include "platform/SparseBitmap.h"
#include "scene/SceneChanges.h"

#include <gtest/gtest.h>

// For the failure messages.
std::ostream& operator<<(std::ostream& out, const PixelRect& r)
{
    return out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

namespace {

// One animated layer, 20 x 10 pixels standing at (30, 40) of a 100 x 80
// scene, already shown once.
class SceneChangesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cell.SetBrushColor({255, 0, 255});
        cell.FillRect(0, 0, 20, 10);
        changes.Track({&layer}, 100, 80);
        changes.Collect();
    }
    // Paints the whole cell anew, as an animation does for its next cell,
    // with one block of another colour.
    void Repaint(int left, int top, int right, int bottom)
    {
        cell.SetBrushColor({255, 0, 255});
        cell.FillRect(0, 0, cell.Width(), cell.Height());
        cell.SetBrushColor({10, 200, 30});
        cell.FillRect(left, top, right, bottom);
    }

    Bitmap cell{20, 10};
    SceneItem layer{30, 40, 1, &cell, 0, 0, -1};
    SceneChanges changes;
};

} // namespace

TEST_F(SceneChangesTest, aCellDrawnOnMarksItsPlaceAndOneLeftAloneNothing)
{
    EXPECT_TRUE(changes.Collect().empty());
    Repaint(4, 2, 7, 5);
    EXPECT_EQ(changes.Collect(), (std::vector<PixelRect>{{30, 40, 20, 10}}));
    EXPECT_TRUE(changes.Collect().empty());
}

TEST_F(SceneChangesTest, aLayerThatMovesOrShrinksMarksWhereItWasAndWhereItIs)
{
    Repaint(4, 2, 7, 5);
    layer.OffsetX = 50;
    EXPECT_EQ(changes.Collect(), (std::vector<PixelRect>{{30, 40, 20, 10}, {80, 40, 20, 10}}));

    cell.SetSize(5, 5); // painted anew at a smaller size, in place
    EXPECT_EQ(changes.Collect(), (std::vector<PixelRect>{{80, 40, 20, 10}}));
}

// A layer showing cells of a sheet marks only where the sheet holds pixels
// in the cell it showed and in the one it shows: never the blank around them.
TEST(SceneChangesOfASheet, aNewCellMarksWhereTheOldAndTheNewOneHoldPixels)
{
    // Three 20 x 10 cells side by side: a block in each of the first two,
    // nothing in the third.
    Bitmap strip(60, 10);
    strip.SetBrushColor({255, 0, 255});
    strip.FillRect(0, 0, 60, 10);
    strip.SetBrushColor({10, 200, 30});
    strip.FillRect(4, 2, 7, 5);
    strip.FillRect(20 + 10, 1, 20 + 15, 8);
    const SparseBitmap sheet(strip, {255, 0, 255});
    SceneItem layer{30, 40, 1};
    layer.Sheet = &sheet;
    layer.Cell = {0, 0, 20, 10};
    SceneChanges changes;
    changes.Track({&layer}, 100, 80);
    changes.Collect();

    layer.Cell.left = 20;
    EXPECT_EQ(changes.Collect(), (std::vector<PixelRect>{{34, 42, 3, 3}, {40, 41, 5, 7}}));
    EXPECT_TRUE(changes.Collect().empty());
    layer.Cell.left = 40;
    EXPECT_EQ(changes.Collect(), (std::vector<PixelRect>{{40, 41, 5, 7}}));
    layer.Cell.left = 0;
    layer.OffsetY = 5;
    EXPECT_EQ(changes.Collect(), (std::vector<PixelRect>{{34, 47, 3, 3}}));
}
