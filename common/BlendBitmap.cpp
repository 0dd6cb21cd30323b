// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/BlendBitmap.h"

#include "platform/Bitmap.h"

#include <algorithm>

namespace {

uint32_t BlendChannel(uint32_t s, uint32_t d, double percent)
{
    // The two quotients are formed separately and added, then truncated.
    return uint32_t(double(s) * percent / 100.0 + double(d) * (100.0 - percent) / 100.0);
}

} // namespace

void BlendBitmap(Bitmap& destination, const Bitmap& source, int x, int y, uint16_t percent)
{
    const uint32_t key = PackRgb(source.TransparentColor());
    const int rows = std::min(destination.Height(), source.Height());
    const int columns = std::min(destination.Width(), source.Width());
    const double p = percent;
    for (int r = 0; r < rows; ++r) {
        const int dy = y + r;
        if (dy < 0 || dy >= destination.Height())
            continue;
        const uint32_t* from = source.Row(r);
        uint32_t* to = destination.Row(dy);
        for (int c = 0; c < columns; ++c) {
            const int dx = x + c;
            if (dx < 0 || dx >= destination.Width())
                continue;
            const uint32_t s = from[c];
            uint32_t d = to[dx];
            for (int shift = 0; shift <= 16; shift += 8) {
                const uint32_t sc = (s >> shift) & 0xff;
                if (sc == ((key >> shift) & 0xff))
                    continue;
                const uint32_t dc = (d >> shift) & 0xff;
                d = (d & ~(0xffu << shift)) | (BlendChannel(sc, dc, p) << shift);
            }
            to[dx] = d | 0xff000000u;
        }
    }
}
