// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QIODevice;

// A picture kept row by row as runs of one colour: painted scenery with flat
// sky, grass and shading bands takes a small part of the memory of its
// pixels. A picture of many small runs (a photograph) is kept as pixels.
class RunLengthBitmap {
public:
    RunLengthBitmap() = default;
    explicit RunLengthBitmap(Bitmap picture);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool KeptAsRuns() const { return pixels_.Width() == 0 && width_ > 0; }

    // Copies the w x h rectangle at (sx, sy) to (dx, dy) of `target`; what
    // falls outside either picture is left out.
    void CopyRectTo(Bitmap& target, int dx, int dy, int sx, int sy, int w, int h) const;

    // Writes the picture as LoadKept reads it back, in this machine's byte
    // order: a copy kept for the next start, not a file to pass around.
    bool Save(QIODevice& device) const;
    // A picture written by Save, read back; nullopt when the file is not one
    // of `width` x `height` pixels, or is damaged.
    static std::optional<RunLengthBitmap> LoadKept(const std::string& path, int width, int height);

private:
    int width_ = 0;
    int height_ = 0;
    // Runs of row y: runEnds_ / runColours_ from rowStarts_[y] up to rowStarts_[y + 1].
    std::vector<uint32_t> rowStarts_;
    std::vector<uint16_t> runEnds_; // one past the run's last column
    std::vector<uint32_t> runColours_;
    Bitmap pixels_; // when runs would not pay
};
