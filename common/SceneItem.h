// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class Bitmap;

// One drawable layer of the scene.
struct SceneItem {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Z = 0;                 // drawn in ascending Z: a higher Z covers a lower one
    const Bitmap* Graphic = nullptr; // not owned
    int32_t OffsetX = 0;           // added to X when drawing
    int32_t OffsetY = 0;           // added to Y when drawing
    int32_t Opacity = -1;          // -1 or 100 plain, 0 hidden, 1..99 blended at that percentage
};

// 1 when a's Z is greater than b's, -1 when smaller, 0 when equal.
int CompareByZ(const SceneItem* a, const SceneItem* b);
