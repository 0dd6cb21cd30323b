// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SceneItem.h"
#include "platform/SparseBitmap.h"
#include "support/FilledBitmap.h"

#include <gtest/gtest.h>

namespace {

constexpr Rgb kKey{255, 0, 255};
constexpr Rgb kGround{10, 20, 30};

// The cell cut from the sheet as a picture of its own: the key colour
// where it reaches past the sheet, and at its bottom-left corner, where a
// picture keeps its transparent colour.
Bitmap CellPicture(const Bitmap& sheet, const PixelRect& cell)
{
    Bitmap picture = FilledBitmap(cell.width, cell.height + 1, kKey);
    picture.CopyRect(0, 0, sheet, cell.left, cell.top, cell.width, cell.height);
    return picture;
}

} // namespace

// A sheet's cell shows on the scene exactly as the same cell drawn from a
// picture of its own: the blank left out, cut to the clip and the target.
TEST(SceneItem, aSheetsCellIsDrawnAsItsPictureWouldBe)
{
    const Bitmap sheet = SampleSheet(kKey);
    const SparseBitmap sparse(sheet, kKey);
    const struct {
        const char* what;
        PixelRect cell;
        int x, y;
        PixelRect clip;
    } cases[] = {
        {"a cell inside the clip", {4, 2, 4, 3}, 2, 1, {0, 0, 10, 6}},
        {"a clip cutting the cell on all sides", {0, 0, 8, 6}, 1, 0, {3, 2, 4, 3}},
        {"a cell hanging off the target's top left", {2, 2, 6, 5}, -3, -2, {0, 0, 10, 6}},
        {"a cell hanging off the bottom right", {6, 4, 6, 4}, 7, 4, {0, 0, 10, 6}},
        {"a cell reaching past the sheet", {9, 5, 6, 6}, 0, 0, {0, 0, 10, 6}},
        {"a cell beside the sheet: nothing", {12, 0, 4, 4}, 1, 1, {0, 0, 10, 6}},
        {"a clip away from the cell: nothing", {0, 0, 4, 4}, 0, 0, {5, 5, 3, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bitmap picture = CellPicture(sheet, c.cell);
        Bitmap expected = FilledBitmap(10, 6, kGround);
        SceneItem pictureLayer{0, 0, 0, &picture};
        DrawShown(expected, pictureLayer, c.x, c.y, c.clip);

        Bitmap drawn = FilledBitmap(10, 6, kGround);
        SceneItem sheetLayer;
        sheetLayer.Sheet = &sparse;
        sheetLayer.Cell = c.cell;
        EXPECT_TRUE(IsShown(sheetLayer));
        EXPECT_EQ(ShownWidth(sheetLayer), c.cell.width);
        EXPECT_EQ(ShownHeight(sheetLayer), c.cell.height);
        DrawShown(drawn, sheetLayer, c.x, c.y, c.clip);
        EXPECT_TRUE(drawn.SamePixels(expected));
    }
}

TEST(SceneItem, aHiddenOrEmptyLayerShowsNothing)
{
    const Bitmap sheet = SampleSheet(kKey);
    const SparseBitmap sparse(sheet, kKey);
    SceneItem hidden;
    hidden.Sheet = &sparse;
    hidden.Cell = {0, 0, 12, 7};
    hidden.Opacity = 0;
    const SceneItem empty;
    const SceneItem* const layers[] = {&hidden, &empty};
    for (const SceneItem* layer : layers) {
        EXPECT_FALSE(IsShown(*layer));
        Bitmap drawn = FilledBitmap(10, 6, kGround);
        DrawShown(drawn, *layer, 0, 0, {0, 0, 10, 6});
        EXPECT_TRUE(drawn.SamePixels(FilledBitmap(10, 6, kGround)));
    }
}
