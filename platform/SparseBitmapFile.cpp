// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// A sparse picture kept for the next start: its runs and pixels as they lie
// in memory, so that reading it back is a copy and a check of the runs, not
// a scan of every pixel.
#include "platform/SparseBitmap.h"

#include "platform/KeptFile.h"
#include "platform/WholeImage.h"

#include <cstring>

namespace {

constexpr char kKeptMagic[8] = {'S', 'S', 'R', 'U', 'N', 'S', '0', '1'};

struct KeptHeader {
    char magic[8];
    int32_t width;
    int32_t height;
    uint32_t blank; // packed as the pixels are
    uint32_t runs;
    uint32_t pixels;
    uint32_t unused; // keeps what follows on 8 bytes
};

} // namespace

bool SparseBitmap::Save(QIODevice& device) const
{
    if (rows_.empty())
        return false;
    const uint32_t pixels = rows_.back().firstPixel;
    KeptHeader header{};
    std::memcpy(header.magic, kKeptMagic, sizeof kKeptMagic);
    header.width = width_;
    header.height = height_;
    header.blank = PackRgb(blank_);
    header.runs = uint32_t(runs_.size());
    header.pixels = pixels;
    return WriteBytes(device, &header, sizeof header) && WriteBytes(device, rows_.data(), rows_.size() * sizeof(Row)) &&
           WriteBytes(device, runs_.data(), runs_.size() * sizeof(Run)) &&
           WriteBytes(device, pixels_.get(), size_t(pixels) * sizeof(uint32_t));
}

std::optional<SparseBitmap> SparseBitmap::LoadKept(const std::string& path, int width, int height,
                                                   std::optional<Rgb> blank)
{
    if (width <= 0 || height <= 0 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide)
        return std::nullopt;
    const size_t rowBytes = (size_t(height) + 1) * sizeof(Row);
    const std::optional<KeptFile<KeptHeader>> kept = OpenKeptFile<KeptHeader>(path, kKeptMagic, rowBytes);
    if (!kept)
        return std::nullopt;
    const KeptHeader& header = kept->header;
    if (header.width != width || header.height != height || (blank && header.blank != PackRgb(*blank)) ||
        kept->file->Size() !=
            sizeof header + rowBytes + size_t(header.runs) * sizeof(Run) + size_t(header.pixels) * 4)
        return std::nullopt;

    SparseBitmap picture;
    picture.width_ = width;
    picture.height_ = height;
    picture.blank_ = Rgb{uint8_t(header.blank >> 16), uint8_t(header.blank >> 8), uint8_t(header.blank)};
    const unsigned char* at = kept->file->Data() + sizeof header;
    picture.rows_.resize(size_t(height) + 1);
    std::memcpy(picture.rows_.data(), at, rowBytes);
    picture.runs_.resize(header.runs);
    std::memcpy(picture.runs_.data(), at + rowBytes, size_t(header.runs) * sizeof(Run));
    // Every run must lie in its row, after the one before it, and the rows
    // must share out the runs and the pixels exactly: drawing trusts them.
    if (picture.rows_.front().firstRun != 0 || picture.rows_.front().firstPixel != 0 ||
        picture.rows_.back().firstRun != header.runs || picture.rows_.back().firstPixel != header.pixels)
        return std::nullopt;
    for (int y = 0; y < height; ++y) {
        const Row& row = picture.rows_[size_t(y)];
        const Row& next = picture.rows_[size_t(y) + 1];
        if (next.firstRun < row.firstRun || next.firstRun > header.runs)
            return std::nullopt;
        int64_t end = 0;
        uint64_t pixels = 0;
        for (uint32_t r = row.firstRun; r < next.firstRun; ++r) {
            const Run& run = picture.runs_[r];
            if (run.x < end || run.length <= 0 || int64_t(run.x) + run.length > width)
                return std::nullopt;
            end = int64_t(run.x) + run.length;
            pixels += uint64_t(run.length);
        }
        if (uint64_t(row.firstPixel) + pixels != next.firstPixel)
            return std::nullopt;
    }
    // Copied out, as the runs are: the picture lasts the whole game, and
    // the file under it could be cut short by someone else meanwhile.
    const unsigned char* pixels = at + rowBytes + size_t(header.runs) * sizeof(Run);
    picture.pixels_.reset(new uint32_t[header.pixels]);
    TakeWhole(picture.pixels_.get(), size_t(header.pixels) * sizeof(uint32_t));
    std::memcpy(picture.pixels_.get(), pixels, size_t(header.pixels) * sizeof(uint32_t));
    return picture;
}
