// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <cstddef>

// A new RGB32 picture, its memory taken from the system in one go rather
// than a page at a time as its pixels are first written: for pictures that
// are about to be filled whole, where a fault per page costs more than the
// filling.
QImage WholeImage(int width, int height);

// The same for memory already taken (a buffer about to be filled whole):
// its whole pages are made resident in one go.
void TakeWhole(void* memory, size_t bytes);
