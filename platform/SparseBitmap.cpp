// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SparseBitmap.h"

#include "platform/CopyArea.h"
#include "platform/WholeImage.h"

#include <algorithm>
#include <cstring>

// Keeps a picture as the runs of pixels that differ from one blank colour, and copies, reads and
// measures it from those runs. The constructor fills the rows, the runs and the runs' pixels
// packed end to end, which the other methods only read. A run holds no pixel position, so a reader
// starts at its row's first pixel and steps on by the length of each run it passes.
SparseBitmap::SparseBitmap(const Bitmap& picture, Rgb blank)
    : width_(picture.Width()), height_(picture.Height()), blank_(blank)
{
    const uint32_t key = PackRgb(blank);
    // One pass finds the runs (each its start and length) and counts their
    // pixels; the pixels are then copied run by run, once, into memory of
    // their exact size, taken whole.
    rows_.reserve(size_t(height_) + 1);
    uint32_t pixels = 0;
    for (int y = 0; y < height_; ++y) {
        rows_.push_back(Row{uint32_t(runs_.size()), pixels});
        const uint32_t* row = picture.Row(y);
        for (int x = 0; x < width_;) {
            // The top byte is forced to 0xff first, so pixels that differ only there compare as
            // equal.
            if ((row[x] | 0xff000000u) == key) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width_ && (row[x] | 0xff000000u) != key)
                ++x;
            // In a row of six, blank blank A B blank C, the runs are {2, 2} and {5, 1}, and the
            // pixel count grows by 3.
            runs_.push_back(Run{start, x - start});
            pixels += uint32_t(x - start);
        }
    }
    // A closing entry with the totals, so the last row too ends where the next entry begins.
    rows_.push_back(Row{uint32_t(runs_.size()), pixels});
    runs_.shrink_to_fit();
    // Left unset (every pixel is copied below), so taking the memory whole
    // is its only pass before the copy.
    pixels_.reset(new uint32_t[pixels]);
    TakeWhole(pixels_.get(), size_t(pixels) * sizeof(uint32_t));
    // The same order as the first pass, or the firstPixel counts would point at other rows'
    // pixels.
    uint32_t* to = pixels_.get();
    for (int y = 0; y < height_; ++y) {
        const uint32_t* row = picture.Row(y);
        for (const Run* run = RowBegin(y); run != RowEnd(y); ++run)
            to = std::copy(row + run->x, row + run->x + run->length, to);
    }
}

// y must be a row of the picture, as it is not checked; an x outside the runs gives the blank
// colour.
Rgb SparseBitmap::Pixel(int x, int y) const
{
    const uint32_t* pixel = pixels_.get() + rows_[size_t(y)].firstPixel;
    for (const Run* run = RowBegin(y); run != RowEnd(y); pixel += run->length, ++run)
        if (x >= run->x && x < run->x + run->length) {
            const uint32_t p = pixel[x - run->x];
            return Rgb{uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
        }
    return blank_;
}

// Blank pixels are not written: the target keeps what it had there.
void SparseBitmap::CopyRectTo(Bitmap& target, int dx, int dy, int sx, int sy, int w, int h) const
{
    const CopyArea area = ClipCopy(dx, dy, sx, sy, w, h, width_, height_, target.Width(), target.Height());
    for (int y = area.top; y < area.bottom; ++y) {
        uint32_t* to = nullptr;
        const uint32_t* pixel = pixels_.get() + rows_[size_t(y)].firstPixel;
        for (const Run* run = RowBegin(y); run != RowEnd(y); pixel += run->length, ++run) {
            const int from = std::max(run->x, area.left);
            const int end = std::min(run->x + run->length, area.right);
            if (from >= end)
                continue;
            if (to == nullptr)
                to = target.Row(int(y + area.shiftY));
            // With a run at 10 of length 5 and an area from 12 to 14, two pixels are copied,
            // starting at the run's third.
            std::memcpy(to + (from + area.shiftX), pixel + (from - run->x), size_t(end - from) * sizeof(uint32_t));
        }
    }
}

PixelRect SparseBitmap::Bounds(const PixelRect& area) const
{
    const int areaLeft = std::max(area.left, 0);
    // Added in 64 bits, so a far edge cannot overflow; a negative width counts as none. Left -5
    // and width 20 on a picture 10 wide give 0 to 10.
    const int areaRight = int(std::min<int64_t>(int64_t(area.left) + std::max(area.width, 0), width_));
    const int areaTop = std::max(area.top, 0);
    const int areaBottom = int(std::min<int64_t>(int64_t(area.top) + std::max(area.height, 0), height_));
    int left = 0, right = 0, top = 0, bottom = 0;
    bool any = false;
    for (int y = areaTop; y < areaBottom; ++y)
        for (const Run* run = RowBegin(y); run != RowEnd(y); ++run) {
            const int from = std::max(run->x, areaLeft);
            const int end = std::min(run->x + run->length, areaRight);
            if (from >= end)
                continue;
            left = any ? std::min(left, from) : from;
            right = any ? std::max(right, end) : end;
            // Rows come top to bottom, so the first hit fixes the top and the latest one the
            // bottom.
            top = any ? top : y;
            bottom = y + 1;
            any = true;
        }
    if (!any)
        return {};
    return {left, top, right - left, bottom - top};
}
