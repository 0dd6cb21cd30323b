// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RunLengthBitmap.h"

#include "platform/CopyArea.h"

#include <algorithm>

namespace {

// Runs average at least this many pixels, or the picture stays as pixels:
// a run costs six bytes against four a pixel, and filling pays only for runs
// of some length.
constexpr int64_t kPixelsPerRunToPay = 4;

int64_t CountRuns(const Bitmap& picture)
{
    int64_t runs = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        const uint32_t* row = picture.Row(y);
        for (int x = 0; x < picture.Width(); ++x)
            runs += (x == 0 || row[x] != row[x - 1]) ? 1 : 0;
    }
    return runs;
}

} // namespace

RunLengthBitmap::RunLengthBitmap(Bitmap picture) : width_(picture.Width()), height_(picture.Height())
{
    const int64_t runs = CountRuns(picture);
    if (runs * kPixelsPerRunToPay > int64_t(width_) * height_) {
        pixels_ = std::move(picture);
        pixels_.OwnPixels(); // kept for the whole game
        return;
    }
    const Bitmap& source = picture; // read only: a picture over a kept file's memory stays uncopied
    rowStarts_.reserve(size_t(height_) + 1);
    runEnds_.reserve(size_t(runs));
    runColours_.reserve(size_t(runs));
    for (int y = 0; y < height_; ++y) {
        rowStarts_.push_back(uint32_t(runEnds_.size()));
        const uint32_t* row = source.Row(y);
        for (int x = 0; x < width_;) {
            const uint32_t colour = row[x];
            while (x < width_ && row[x] == colour)
                ++x;
            runEnds_.push_back(uint16_t(x)); // widths stay below Bitmap::kMaxSide
            runColours_.push_back(colour);
        }
    }
    rowStarts_.push_back(uint32_t(runEnds_.size()));
}

void RunLengthBitmap::CopyRectTo(Bitmap& target, int dx, int dy, int sx, int sy, int w, int h) const
{
    if (!KeptAsRuns()) {
        target.CopyRect(dx, dy, pixels_, sx, sy, w, h);
        return;
    }
    const CopyArea area = ClipCopy(dx, dy, sx, sy, w, h, width_, height_, target.Width(), target.Height());
    if (area.left >= area.right)
        return;
    for (int y = area.top; y < area.bottom; ++y) {
        uint32_t* to = target.Row(int(y + area.shiftY));
        const auto rowBegin = runEnds_.begin() + rowStarts_[size_t(y)];
        const auto rowEnd = runEnds_.begin() + rowStarts_[size_t(y) + 1];
        // The first run that reaches past the left edge.
        auto run = std::upper_bound(rowBegin, rowEnd, uint16_t(area.left));
        for (int x = area.left; x < area.right; ++run) {
            const int end = std::min<int>(*run, area.right);
            std::fill(to + (x + area.shiftX), to + (end + area.shiftX), runColours_[size_t(run - runEnds_.begin())]);
            x = end;
        }
    }
}
