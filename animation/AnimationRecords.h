// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation/AnimationTypes.h"
#include "common/SceneItem.h"
#include "platform/Bitmap.h"
#include "platform/SparseBitmap.h"

#include <cstdint>
#include <string>
#include <vector>

// One key entry of an action: while frame `Frame` is shown the character is
// moved by (OffsetX, OffsetY) and the frame is held `Delay` extra
// milliseconds. `Delay` is written signed but used as an unsigned number.
struct rKeyFrame {
    int32_t Frame = 0;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    int32_t Delay = 0;
};

// One action: the cells in columns 0 .. FrameCount - 1 of row `Row` of the
// character's picture, each shown `Interval` milliseconds (plus its delay).
struct rAction {
    ActionKind Kind = akRight;
    int32_t Interval = 0;
    int32_t Row = 0;
    int32_t FrameCount = 0;
    int32_t CurFrame = 0; // kept per action, so switching back resumes it
    std::vector<rKeyFrame> Keys;
};

// One character of the animation script. The player owns it through a
// unique_ptr: `Layer.Sheet` points at `Strip`, so the record is never copied
// or moved.
struct rAnimation {
    rAnimation() = default;
    rAnimation(const rAnimation&) = delete;
    rAnimation& operator=(const rAnimation&) = delete;

    CharacterId Character = anButterFly;
    std::string PicName;  // relative to Pictures/, lower case
    // The whole picture, one row of cells per action, kept without its
    // magenta ground (most of it).
    SparseBitmap Strip;
    // The character's layer: the cell being shown of Sheet = &Strip.
    SceneItem Layer;
    int32_t CellWidth = 0;  // scene units
    int32_t CellHeight = 0;
    double Scale = 1;       // pixels of Strip to a unit
    uint32_t LastTick = 0; // tick count of the last frame step
    std::vector<rAction> Actions;
    ActionKind CurAction = akRight;
};

// Shows no cell on `c`'s layer: the cell, of the size it was given when
// the character was read, moves just past the strip's right edge.
inline void ShowNoCell(rAnimation& c)
{
    c.Layer.Cell.left = c.Strip.Width();
    c.Layer.Cell.top = 0;
}
