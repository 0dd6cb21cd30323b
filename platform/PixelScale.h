// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// Pictures drawn at a scale keep their positions and sizes in layout units
// (the scene's 800 x 600, the board's 170 x 196) and their pixels at
// units x scale. Every conversion rounds the same way, so a rectangle's edges
// land on the same pixels whichever part of it is drawn.
inline int ToPixels(int units, double scale)
{
    return int(std::floor(units * scale + 0.5));
}

inline int ToUnits(int pixels, double scale)
{
    return int(std::floor(pixels / scale + 0.5));
}
