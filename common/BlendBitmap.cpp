// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/BlendBitmap.h"

#include "platform/Bitmap.h"

#include <algorithm>
#include <array>

namespace {

// Each channel is s * p / 100 + d * (100 - p) / 100 in doubles, the two
// quotients formed separately, added, then truncated. The quotients depend
// on one channel value each, so they are worked out once per value.
struct BlendTerms {
    explicit BlendTerms(double percent)
    {
        for (int v = 0; v < 256; ++v) {
            source[size_t(v)] = double(v) * percent / 100.0;
            destination[size_t(v)] = double(v) * (100.0 - percent) / 100.0;
        }
    }
    uint32_t Mix(uint32_t s, uint32_t d) const { return uint32_t(source[s] + destination[d]); }

    std::array<double, 256> source;
    std::array<double, 256> destination;
};

} // namespace

void BlendBitmap(Bitmap& destination, const Bitmap& source, int x, int y, uint16_t percent)
{
    // Rows and columns as far as the smaller of the two pictures reaches.
    const PixelRect reach{x, y, std::min(destination.Width(), source.Width()),
                          std::min(destination.Height(), source.Height())};
    BlendBitmap(destination, source, x, y, percent, reach);
}

void BlendBitmap(Bitmap& destination, const Bitmap& source, int x, int y, uint16_t percent, const PixelRect& clip)
{
    const int left = std::max({x, clip.left, 0});
    const int top = std::max({y, clip.top, 0});
    const int right = std::min({x + source.Width(), clip.left + clip.width, destination.Width()});
    const int bottom = std::min({y + source.Height(), clip.top + clip.height, destination.Height()});
    if (left >= right || top >= bottom)
        return;
    const uint32_t key = PackRgb(source.TransparentColor());
    const BlendTerms terms(percent);
    for (int row = top; row < bottom; ++row) {
        const uint32_t* from = source.Row(row - y) + (left - x);
        uint32_t* to = destination.Row(row) + left;
        for (int c = 0; c < right - left; ++c) {
            const uint32_t s = from[c];
            uint32_t d = to[c];
            for (int shift = 0; shift <= 16; shift += 8) {
                const uint32_t sc = (s >> shift) & 0xff;
                if (sc == ((key >> shift) & 0xff))
                    continue;
                const uint32_t dc = (d >> shift) & 0xff;
                d = (d & ~(0xffu << shift)) | (terms.Mix(sc, dc) << shift);
            }
            to[c] = d | 0xff000000u;
        }
    }
}
