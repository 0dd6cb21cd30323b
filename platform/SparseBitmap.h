#pragma once

#include "platform/Bitmap.h"

#include <cstdint>
#include <vector>

// A picture kept without its pixels of one colour, the blank: a sprite sheet
// is mostly the colour around its figures, and only the figures are stored,
// row by row as runs of pixels. Copying out of it is a copy onto a picture
// filled with the blank, as it is drawn.
class SparseBitmap {
public:
    SparseBitmap() = default;
    SparseBitmap(const Bitmap& picture, Rgb blank);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb Blank() const { return blank_; }
    // The blank where nothing is stored.
    Rgb Pixel(int x, int y) const;

    // Copies the stored pixels of the w x h rectangle at (sx, sy) to (dx, dy)
    // of `target`; the target keeps its own pixels where this one is blank.
    // What falls outside either picture is left out.
    void CopyRectTo(Bitmap& target, int dx, int dy, int sx, int sy, int w, int h) const;

private:
    struct Run {
        int32_t x = 0;       // first column
        int32_t length = 0;  // pixels
        uint32_t first = 0;  // index of its first pixel in pixels_
    };
    // The runs of row y are runs_[rowRuns_[y]] up to runs_[rowRuns_[y + 1]].
    const Run* RowBegin(int y) const { return runs_.data() + rowRuns_[size_t(y)]; }
    const Run* RowEnd(int y) const { return runs_.data() + rowRuns_[size_t(y) + 1]; }

    int width_ = 0;
    int height_ = 0;
    Rgb blank_;
    std::vector<uint32_t> rowRuns_;
    std::vector<Run> runs_;
    std::vector<uint32_t> pixels_;
};
