// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShrinkPicture.h"

#include "platform/WholeImage.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Weights along one direction are in 1/256ths of a destination pixel; the
// weights of one destination pixel sum to exactly 256, so an even area keeps
// its colour to the last bit.
constexpr uint32_t kOne = 256;
constexpr uint32_t kWhole = kOne * kOne;

// The source pixels under one destination pixel along one direction: at most
// three, as its footprint is at most two source pixels long.
struct Taps {
    int first = 0;
    std::array<uint32_t, 3> weights{};
};

// Destination pixel i covers source [i * from / to, (i + 1) * from / to);
// measured in 1/to of a source pixel every boundary is a whole number.
std::vector<Taps> TapsAlong(int from, int to)
{
    std::vector<Taps> taps(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        const int64_t begin = int64_t(i) * from;
        const int64_t end = begin + from;
        Taps& t = taps[size_t(i)];
        t.first = int(begin / to);
        // Each weight is the rounded running total less the one before, so
        // they add up to kOne whatever the rounding.
        uint32_t given = 0;
        for (int k = 0; k < 3; ++k) {
            const int64_t cellEnd = std::min<int64_t>(int64_t(t.first + k + 1) * to, end);
            const uint32_t upTo = cellEnd <= begin ? 0 : uint32_t(((cellEnd - begin) * kOne + from / 2) / from);
            t.weights[size_t(k)] = upTo - given;
            given = upTo;
        }
        // The third source pixel may lie past the edge with no weight; it is
        // never read.
    }
    return taps;
}

// A destination-wide row: coverage of the opaque part and its colour sums.
struct Sums {
    uint32_t opaque = 0, r = 0, g = 0, b = 0;
};

// A source row shrunk across: sums in 1/256ths.
void ShrinkAcross(const uint32_t* row, const std::vector<Taps>& across, std::optional<uint32_t> key,
                  std::vector<Sums>& out)
{
    for (size_t x = 0; x < across.size(); ++x) {
        const Taps& t = across[x];
        Sums s;
        for (int k = 0; k < 3; ++k) {
            const uint32_t w = t.weights[size_t(k)];
            if (w == 0)
                continue;
            const uint32_t pixel = row[t.first + k] | 0xff000000u;
            if (key && pixel == *key)
                continue;
            s.opaque += w;
            s.r += w * ((pixel >> 16) & 0xff);
            s.g += w * ((pixel >> 8) & 0xff);
            s.b += w * (pixel & 0xff);
        }
        out[x] = s;
    }
}

uint32_t MeanColour(const Sums& s)
{
    if (s.opaque == kWhole)
        return 0xff000000u | (((s.r + kWhole / 2) >> 16) << 16) | (((s.g + kWhole / 2) >> 16) << 8)
               | ((s.b + kWhole / 2) >> 16);
    const uint32_t half = s.opaque / 2;
    return 0xff000000u | (((s.r + half) / s.opaque) << 16) | (((s.g + half) / s.opaque) << 8)
           | ((s.b + half) / s.opaque);
}

} // namespace

bool CanShrink(int width, int height, int toWidth, int toHeight)
{
    const auto fits = [](int from, int to) { return to > 0 && to <= from && 2 * int64_t(to) >= from; };
    return fits(width, toWidth) && fits(height, toHeight);
}

QImage ShrinkPicture(const QImage& picture, int toWidth, int toHeight, std::optional<uint32_t> key)
{
    const auto row = [&picture](int y, uint32_t*) { return reinterpret_cast<const uint32_t*>(picture.constScanLine(y)); };
    return ShrinkPicture(picture.width(), picture.height(), row, toWidth, toHeight, key);
}

QImage ShrinkPicture(int width, int height, const RowReader& readRow, int toWidth, int toHeight,
                     std::optional<uint32_t> key)
{
    const std::vector<Taps> across = TapsAlong(width, toWidth);
    const std::vector<Taps> down = TapsAlong(height, toHeight);
    // The source rows shrunk across, kept while the next destination row may
    // still need them: at most three at a time. Rows are read in order.
    std::vector<uint32_t> spare(static_cast<size_t>(width));
    std::array<std::vector<Sums>, 3> rows;
    std::array<int, 3> rowOf{-1, -1, -1};
    for (auto& r : rows)
        r.resize(size_t(toWidth));
    const auto shrunkRow = [&](int y) -> const std::vector<Sums>& {
        const size_t slot = size_t(y % 3);
        if (rowOf[slot] != y) {
            ShrinkAcross(readRow(y, spare.data()), across, key, rows[slot]);
            rowOf[slot] = y;
        }
        return rows[slot];
    };

    QImage out = WholeImage(toWidth, toHeight);
    std::vector<Sums> sums(static_cast<size_t>(toWidth));
    for (int y = 0; y < toHeight; ++y) {
        const Taps& t = down[size_t(y)];
        std::fill(sums.begin(), sums.end(), Sums{});
        for (int k = 0; k < 3; ++k) {
            const uint32_t w = t.weights[size_t(k)];
            if (w == 0)
                continue;
            const std::vector<Sums>& row = shrunkRow(t.first + k);
            for (size_t x = 0; x < sums.size(); ++x) {
                sums[x].opaque += w * row[x].opaque;
                sums[x].r += w * row[x].r;
                sums[x].g += w * row[x].g;
                sums[x].b += w * row[x].b;
            }
        }
        auto* to = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (size_t x = 0; x < sums.size(); ++x) {
            if (key && sums[x].opaque < kWhole / 2) {
                to[x] = *key;
                continue;
            }
            const uint32_t colour = MeanColour(sums[x]);
            to[x] = key && colour == *key ? colour ^ 1u : colour;
        }
    }
    // The transparent colour is read from the bottom-left pixel.
    if (key)
        out.setPixel(0, toHeight - 1, *key);
    return out;
}
