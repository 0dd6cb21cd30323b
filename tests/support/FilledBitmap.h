// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"

// A w x h picture of one colour, the ground most picture tests start from.
inline Bitmap FilledBitmap(int w, int h, Rgb colour)
{
    Bitmap picture(w, h);
    picture.SetBrushColor(colour);
    picture.FillRect(0, 0, w, h);
    return picture;
}
