// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <cstdint>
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
// equal it. The caller makes sure CanShrink holds.
QImage ShrinkPicture(const QImage& picture, int toWidth, int toHeight, std::optional<uint32_t> key);
