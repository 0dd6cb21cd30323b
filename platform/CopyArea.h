// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>

// The part of a w x h rectangle at (sx, sy) of a source picture that lands
// inside both the source and the target when copied to (dx, dy): source
// columns [left, right) and rows [top, bottom), and the shift that takes a
// source pixel to the target. Worked out in 64 bits so that no far-off
// rectangle overflows.
struct CopyArea {
    int left = 0, right = 0, top = 0, bottom = 0;
    int64_t shiftX = 0, shiftY = 0;
};

inline CopyArea ClipCopy(int dx, int dy, int sx, int sy, int w, int h, int sourceWidth, int sourceHeight,
                         int targetWidth, int targetHeight)
{
    CopyArea area;
    area.shiftX = int64_t(dx) - sx;
    area.shiftY = int64_t(dy) - sy;
    area.left = int(std::max<int64_t>({sx, 0, -area.shiftX}));
    area.right = int(std::min<int64_t>({int64_t(sx) + std::max(w, 0), sourceWidth, targetWidth - area.shiftX}));
    area.top = int(std::max<int64_t>({sy, 0, -area.shiftY}));
    area.bottom = int(std::min<int64_t>({int64_t(sy) + std::max(h, 0), sourceHeight, targetHeight - area.shiftY}));
    return area;
}
