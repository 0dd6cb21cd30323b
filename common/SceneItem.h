// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"

#include <cstdint>

class SparseBitmap;

// One drawable layer of the scene. It shows a picture (Graphic, whose
// transparent colour is left out), or else a cell of a sheet (the pixels
// Cell of Sheet, whose blank is left out), drawn from the sheet's runs
// without a copy of its own.
struct SceneItem {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Z = 0;                 // drawn in ascending Z: a higher Z covers a lower one
    const Bitmap* Graphic = nullptr; // not owned
    int32_t OffsetX = 0;           // added to X when drawing
    int32_t OffsetY = 0;           // added to Y when drawing
    // -1 or 100 plain, 0 hidden, 1..99 a picture blended at that percentage
    // (a sheet's cell is shown plain).
    int32_t Opacity = -1;
    const SparseBitmap* Sheet = nullptr; // not owned; used when Graphic is null
    PixelRect Cell{};                    // pixels of Sheet; may reach past it
};

// 1 when a's Z is greater than b's, -1 when smaller, 0 when equal.
int CompareByZ(const SceneItem* a, const SceneItem* b);

// Whether the layer shows anything: it has a picture or a sheet and is not hidden.
bool IsShown(const SceneItem& item);
// The width and height in pixels of what the layer shows.
int ShownWidth(const SceneItem& item);
int ShownHeight(const SceneItem& item);
// Draws what the layer shows with its top-left corner at (x, y) of
// `target`, changing only the pixels within `clip`.
void DrawShown(Bitmap& target, const SceneItem& item, int x, int y, const PixelRect& clip);
