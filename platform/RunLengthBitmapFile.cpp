// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// A run-length picture kept for the next start: its runs (or its pixels,
// where runs did not pay) as they lie in memory, so that reading it back is
// a copy and a check, not a scan of every pixel.
#include "platform/RunLengthBitmap.h"

#include "platform/KeptFile.h"

#include <cstring>

namespace {

constexpr char kKeptMagic[8] = {'S', 'S', 'R', 'L', 'E', '0', '0', '1'};

struct KeptHeader {
    char magic[8];
    int32_t width;
    int32_t height;
    uint32_t runs;     // 0 when kept as pixels
    uint32_t asPixels; // 1: the pixels follow, else the rows' starts, the runs' ends and colours
};

// The runs' ends are two bytes each: what follows them starts on four.
size_t Padded(size_t bytes)
{
    return (bytes + 3) / 4 * 4;
}

} // namespace

bool RunLengthBitmap::Save(QIODevice& device) const
{
    if (width_ <= 0 || height_ <= 0)
        return false;
    KeptHeader header{};
    std::memcpy(header.magic, kKeptMagic, sizeof kKeptMagic);
    header.width = width_;
    header.height = height_;
    header.asPixels = KeptAsRuns() ? 0 : 1;
    header.runs = KeptAsRuns() ? uint32_t(runEnds_.size()) : 0;
    if (!WriteBytes(device, &header, sizeof header))
        return false;
    if (!KeptAsRuns())
        return pixels_.SavePixels(device);
    const size_t endBytes = runEnds_.size() * sizeof(uint16_t);
    const uint16_t padding[2] = {};
    return WriteBytes(device, rowStarts_.data(), rowStarts_.size() * sizeof(uint32_t)) &&
           WriteBytes(device, runEnds_.data(), endBytes) && WriteBytes(device, padding, Padded(endBytes) - endBytes) &&
           WriteBytes(device, runColours_.data(), runColours_.size() * sizeof(uint32_t));
}

std::optional<RunLengthBitmap> RunLengthBitmap::LoadKept(const std::string& path, int width, int height)
{
    if (width <= 0 || height <= 0 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide ||
        int64_t(width) * height > Bitmap::kMaxPixels)
        return std::nullopt;
    std::optional<KeptFile<KeptHeader>> kept = OpenKeptFile<KeptHeader>(path, kKeptMagic, 0);
    if (!kept)
        return std::nullopt;
    const KeptHeader header = kept->header;
    const size_t bytes = kept->file->Size();
    if (header.width != width || header.height != height || header.asPixels > 1)
        return std::nullopt;

    RunLengthBitmap picture;
    picture.width_ = width;
    picture.height_ = height;
    if (header.asPixels == 1) {
        if (header.runs != 0 || bytes != sizeof header + size_t(width) * size_t(height) * 4)
            return std::nullopt;
        picture.pixels_ = Bitmap::OverFile(std::move(kept->file), sizeof header, width, height);
        picture.pixels_.OwnPixels(); // kept for the whole game
        return picture;
    }
    const size_t startBytes = (size_t(height) + 1) * sizeof(uint32_t);
    const size_t endBytes = size_t(header.runs) * sizeof(uint16_t);
    if (bytes != sizeof header + startBytes + Padded(endBytes) + size_t(header.runs) * sizeof(uint32_t))
        return std::nullopt;
    const unsigned char* at = kept->file->Data() + sizeof header;
    picture.rowStarts_.resize(size_t(height) + 1);
    std::memcpy(picture.rowStarts_.data(), at, startBytes);
    picture.runEnds_.resize(header.runs);
    std::memcpy(picture.runEnds_.data(), at + startBytes, endBytes);
    picture.runColours_.resize(header.runs);
    std::memcpy(picture.runColours_.data(), at + startBytes + Padded(endBytes), size_t(header.runs) * 4);
    // Each row's runs must end further right one after the other, the last
    // at the right edge: copying trusts them to cover the row.
    if (picture.rowStarts_.front() != 0 || picture.rowStarts_.back() != header.runs)
        return std::nullopt;
    for (int y = 0; y < height; ++y) {
        const uint32_t first = picture.rowStarts_[size_t(y)];
        const uint32_t end = picture.rowStarts_[size_t(y) + 1];
        if (end <= first || end > header.runs)
            return std::nullopt;
        int previous = 0;
        for (uint32_t r = first; r < end; ++r) {
            if (picture.runEnds_[r] <= previous || picture.runEnds_[r] > width)
                return std::nullopt;
            previous = picture.runEnds_[r];
        }
        if (previous != width)
            return std::nullopt;
    }
    return picture;
}
