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

// A 12 x 7 sheet on `key`: figures whose every pixel has a colour of its
// own, touching the edges, with gaps inside rows and an empty row (row 3).
inline Bitmap SampleSheet(Rgb key)
{
    Bitmap sheet = FilledBitmap(12, 7, key);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 12; ++x)
            if (y != 3 && (x + y) % 3 != 0)
                sheet.SetPixel(x, y, Rgb{uint8_t(x * 20), uint8_t(y * 30), 99});
    return sheet;
}
