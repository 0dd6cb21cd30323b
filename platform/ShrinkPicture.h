// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <cstdint>
#include <functional>
#include <optional>

// Whether ShrinkPicture can bring a width x height picture to toWidth x
// toHeight: a shrink by a ratio between one half and one in both directions,
// the step from the nearest larger drawn version of a picture to the scale
// the scene needs.
bool CanShrink(int width, int height, int toWidth, int toHeight);

// An RGB32 copy of `picture` (RGB32) at toWidth x toHeight, each pixel the
// mean of the source pixels it covers, weighted by how much of each it
// covers. With a key, pixels of that colour count as holes: a pixel less than
// half covered by the rest becomes the key, the others take the mean colour
// of their opaque part, moved off the key by one step of blue where it would
// equal it, and the bottom-left pixel is the key. The caller makes sure
// CanShrink holds.
QImage ShrinkPicture(const QImage& picture, int toWidth, int toHeight, std::optional<uint32_t> key);

// The same for a picture read row by row, top to bottom: `readRow(y, spare)`
// gives row y as 0xffRRGGBB pixels, either where they are or written to
// `spare`, room for one row. No row is asked for twice, so the whole picture
// is never held.
using RowReader = std::function<const uint32_t*(int y, uint32_t* spare)>;
QImage ShrinkPicture(int width, int height, const RowReader& readRow, int toWidth, int toHeight,
                     std::optional<uint32_t> key);
