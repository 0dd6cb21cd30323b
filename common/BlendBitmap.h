// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class Bitmap;
struct PixelRect;

// Blends `source` over `destination` at (x, y) at `percent` (1..99), channel
// by channel: a source channel equal to the same channel of the source's
// transparent colour leaves the destination channel as it is.
void BlendBitmap(Bitmap& destination, const Bitmap& source, int x, int y, uint16_t percent);
// The same, changing only the pixels of `destination` within `clip`.
void BlendBitmap(Bitmap& destination, const Bitmap& source, int x, int y, uint16_t percent, const PixelRect& clip);
