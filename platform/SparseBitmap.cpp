// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SparseBitmap.h"

#include "platform/CopyArea.h"

#include <algorithm>
#include <cstring>

SparseBitmap::SparseBitmap(const Bitmap& picture, Rgb blank)
    : width_(picture.Width()), height_(picture.Height()), blank_(blank)
{
    const uint32_t key = PackRgb(blank);
    rows_.reserve(size_t(height_) + 1);
    for (int y = 0; y < height_; ++y) {
        rows_.push_back(Row{uint32_t(runs_.size()), uint32_t(pixels_.size())});
        const uint32_t* row = picture.Row(y);
        for (int x = 0; x < width_;) {
            if ((row[x] | 0xff000000u) == key) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width_ && (row[x] | 0xff000000u) != key)
                ++x;
            runs_.push_back(Run{start, x - start});
            pixels_.insert(pixels_.end(), row + start, row + x);
        }
    }
    rows_.push_back(Row{uint32_t(runs_.size()), uint32_t(pixels_.size())});
    rows_.shrink_to_fit();
    runs_.shrink_to_fit();
    pixels_.shrink_to_fit();
}

Rgb SparseBitmap::Pixel(int x, int y) const
{
    const uint32_t* pixel = pixels_.data() + rows_[size_t(y)].firstPixel;
    for (const Run* run = RowBegin(y); run != RowEnd(y); pixel += run->length, ++run)
        if (x >= run->x && x < run->x + run->length) {
            const uint32_t p = pixel[x - run->x];
            return Rgb{uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
        }
    return blank_;
}

void SparseBitmap::CopyRectTo(Bitmap& target, int dx, int dy, int sx, int sy, int w, int h) const
{
    const CopyArea area = ClipCopy(dx, dy, sx, sy, w, h, width_, height_, target.Width(), target.Height());
    for (int y = area.top; y < area.bottom; ++y) {
        uint32_t* to = nullptr;
        const uint32_t* pixel = pixels_.data() + rows_[size_t(y)].firstPixel;
        for (const Run* run = RowBegin(y); run != RowEnd(y); pixel += run->length, ++run) {
            const int from = std::max(run->x, area.left);
            const int end = std::min(run->x + run->length, area.right);
            if (from >= end)
                continue;
            if (to == nullptr)
                to = target.Row(int(y + area.shiftY));
            std::memcpy(to + (from + area.shiftX), pixel + (from - run->x), size_t(end - from) * sizeof(uint32_t));
        }
    }
}
