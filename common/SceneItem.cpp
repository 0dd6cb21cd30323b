// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SceneItem.h"

#include "common/BlendBitmap.h"
#include "platform/SparseBitmap.h"

#include <algorithm>

// Compares layers by depth and draws a single layer into a target bitmap. Drawing first asks
// whether the layer is shown, then takes its picture or, without one, the sheet's cell. The size
// functions make the same choice, so they agree with what is drawn.
int CompareByZ(const SceneItem* a, const SceneItem* b)
{
    if (a->Z > b->Z)
        return 1;
    if (a->Z < b->Z)
        return -1;
    return 0;
}

bool IsShown(const SceneItem& item)
{
    return (item.Graphic != nullptr || item.Sheet != nullptr) && item.Opacity != 0;
}

int ShownWidth(const SceneItem& item)
{
    return item.Graphic != nullptr ? item.Graphic->Width() : item.Cell.width;
}

int ShownHeight(const SceneItem& item)
{
    return item.Graphic != nullptr ? item.Graphic->Height() : item.Cell.height;
}

void DrawShown(Bitmap& target, const SceneItem& item, int x, int y, const PixelRect& clip)
{
    if (!IsShown(item))
        return;
    if (item.Graphic != nullptr) {
        if (item.Opacity == -1 || item.Opacity == 100)
            target.DrawTransparent(*item.Graphic, x, y, clip);
        else // a fading layer is mixed with what lies beneath it
            BlendBitmap(target, *item.Graphic, x, y, uint16_t(item.Opacity), clip);
        return;
    }
    // The cell's place on the target, cut to the clip.
    const int left = std::max(x, clip.left);
    const int top = std::max(y, clip.top);
    const int right = std::min(x + item.Cell.width, clip.left + clip.width);
    const int bottom = std::min(y + item.Cell.height, clip.top + clip.height);
    // The source corner moves by as much as the clip cut off: with x = -10, clip.left = 0 and a
    // cell 50 wide, left is 0 and right is 40, so 40 columns are copied from the cell's column 10.
    // Without overlap nothing is copied.
    if (left < right && top < bottom)
        item.Sheet->CopyRectTo(target, left, top, item.Cell.left + (left - x), item.Cell.top + (top - y), right - left,
                               bottom - top);
}
