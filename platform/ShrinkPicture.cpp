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
// three, as its footprint is at most two source pixels long. A pixel with no
// weight names a neighbour within the picture, so every tap can be read.
struct Taps {
    std::array<int, 3> at{};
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
        const int first = int(begin / to);
        Taps& t = taps[size_t(i)];
        // Each weight is the rounded running total less the one before, so
        // they add up to kOne whatever the rounding.
        uint32_t given = 0;
        for (size_t k = 0; k < 3; ++k) {
            const int64_t cellEnd = std::min<int64_t>(int64_t(first + int(k) + 1) * to, end);
            const uint32_t upTo = uint32_t(((cellEnd - begin) * kOne + from / 2) / from);
            t.weights[k] = upTo - given;
            given = upTo;
            t.at[k] = t.weights[k] == 0 && k > 0 ? t.at[k - 1] : first + int(k);
        }
    }
    return taps;
}

// Coverage of the opaque part and its colour sums, in 1/256ths across a row,
// in 1/65536ths once shrunk down as well.
struct Sums {
    uint32_t opaque = 0, r = 0, g = 0, b = 0;
};

template <bool Keyed>
void ShrinkAcross(const uint32_t* row, const std::vector<Taps>& across, uint32_t key, Sums* out)
{
    const size_t width = across.size();
    for (size_t x = 0; x < width; ++x) {
        const Taps& t = across[x];
        Sums s;
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t pixel = row[t.at[k]] | 0xff000000u;
            // Key pixels are holes: no weight at all.
            const uint32_t w = Keyed && pixel == key ? 0 : t.weights[k];
            s.opaque += w;
            s.r += w * ((pixel >> 16) & 0xff);
            s.g += w * ((pixel >> 8) & 0xff);
            s.b += w * (pixel & 0xff);
        }
        out[x] = s;
    }
}

// One destination row from the up to three source rows shrunk across, and
// their weights down.
template <bool Keyed>
void ShrinkDown(const std::array<const Sums*, 3>& rows, const std::array<uint32_t, 3>& weights, uint32_t key,
                uint32_t* to, size_t width)
{
    const Sums* a = rows[0];
    const Sums* b = rows[1];
    const Sums* c = rows[2];
    const uint32_t wa = weights[0], wb = weights[1], wc = weights[2];
    for (size_t x = 0; x < width; ++x) {
        const uint32_t red = wa * a[x].r + wb * b[x].r + wc * c[x].r;
        const uint32_t green = wa * a[x].g + wb * b[x].g + wc * c[x].g;
        const uint32_t blue = wa * a[x].b + wb * b[x].b + wc * c[x].b;
        const uint32_t opaque = Keyed ? wa * a[x].opaque + wb * b[x].opaque + wc * c[x].opaque : kWhole;
        if (opaque == kWhole) {
            const uint32_t colour = 0xff000000u | ((red + kWhole / 2) >> 16) << 16
                                    | ((green + kWhole / 2) >> 16) << 8 | (blue + kWhole / 2) >> 16;
            to[x] = Keyed && colour == key ? colour ^ 1u : colour;
            continue;
        }
        if (opaque < kWhole / 2) {
            to[x] = key;
            continue;
        }
        // The mean of the opaque part alone.
        const uint32_t half = opaque / 2;
        const uint32_t colour = 0xff000000u | ((red + half) / opaque) << 16 | ((green + half) / opaque) << 8
                                | (blue + half) / opaque;
        to[x] = colour == key ? colour ^ 1u : colour;
    }
}

template <bool Keyed>
QImage Shrink(int width, int height, const RowReader& readRow, int toWidth, int toHeight, uint32_t key)
{
    const std::vector<Taps> across = TapsAlong(width, toWidth);
    const std::vector<Taps> down = TapsAlong(height, toHeight);
    // The source rows shrunk across, kept while the next destination row may
    // still need them: at most three at a time. Rows are asked for in order,
    // each once.
    std::vector<uint32_t> spare(static_cast<size_t>(width));
    std::array<std::vector<Sums>, 3> rows;
    std::array<int, 3> rowOf{-1, -1, -1};
    for (auto& r : rows)
        r.resize(size_t(toWidth));
    const auto shrunkRow = [&](int y) -> const Sums* {
        const size_t slot = size_t(y % 3);
        if (rowOf[slot] != y) {
            ShrinkAcross<Keyed>(readRow(y, spare.data()), across, key, rows[slot].data());
            rowOf[slot] = y;
        }
        return rows[slot].data();
    };

    QImage out = WholeImage(toWidth, toHeight);
    for (int y = 0; y < toHeight; ++y) {
        const Taps& t = down[size_t(y)];
        const std::array<const Sums*, 3> sources{shrunkRow(t.at[0]), shrunkRow(t.at[1]), shrunkRow(t.at[2])};
        ShrinkDown<Keyed>(sources, t.weights, key, reinterpret_cast<uint32_t*>(out.scanLine(y)), size_t(toWidth));
    }
    // The transparent colour is read from the bottom-left pixel.
    if (Keyed)
        out.setPixel(0, toHeight - 1, key);
    return out;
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
    if (key)
        return Shrink<true>(width, height, readRow, toWidth, toHeight, *key);
    return Shrink<false>(width, height, readRow, toWidth, toHeight, 0);
}
