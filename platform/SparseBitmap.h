// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QIODevice;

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
    // The smallest rectangle within `area` that holds every stored pixel of
    // it: what copying `area` out can change. Empty (0 x 0) when none.
    PixelRect Bounds(const PixelRect& area) const;

    // Writes the picture as LoadKept reads it back, in this machine's byte
    // order: a copy kept for the next start, not a file to pass around.
    bool Save(QIODevice& device) const;
    // A picture written by Save, read back; nullopt when the file is not one
    // of `width` x `height` pixels and `blank` (when given), or is damaged.
    static std::optional<SparseBitmap> LoadKept(const std::string& path, int width, int height,
                                                std::optional<Rgb> blank);

private:
    struct Run {
        int32_t x = 0;      // first column
        int32_t length = 0; // pixels
    };
    struct Row {
        uint32_t firstRun = 0;   // index in runs_
        uint32_t firstPixel = 0; // index in pixels_; the row's runs follow on
    };
    // The runs of row y are runs_[rows_[y].firstRun] up to those of row y + 1.
    const Run* RowBegin(int y) const { return runs_.data() + rows_[size_t(y)].firstRun; }
    const Run* RowEnd(int y) const { return runs_.data() + rows_[size_t(y) + 1].firstRun; }

    int width_ = 0;
    int height_ = 0;
    Rgb blank_;
    std::vector<Row> rows_; // one more than the rows, closing the last
    std::vector<Run> runs_;
    std::shared_ptr<uint32_t[]> pixels_; // never changed once made: copies share them
};
