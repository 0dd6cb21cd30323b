// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// BMP pictures as the game reads them: uncompressed 24-bit ones in place,
// every other flavour through Qt's BMP reader.
#include "FuzzSupport.h"

#include "platform/AppError.h"
#include "platform/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureApplication();
    try {
        const Bitmap picture = Bitmap::Decode(Bytes(data, size));
        Expect(picture.Width() <= Bitmap::kMaxSide && picture.Height() <= Bitmap::kMaxSide,
               "no picture beyond the size limit");
        if (picture.Width() > 0 && picture.Height() > 0)
            picture.TransparentColor();
    } catch (const AppError&) {
    }
    return 0;
}
