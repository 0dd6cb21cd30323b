// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BmpRows.h"

#include "platform/AppError.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace {

// Decodes an uncompressed 24-bit BMP one row at a time into 32-bit pixels. Parse and Open both
// have Layout check the header, then set the one source the rows come from: bytes_ or file_. Read
// turns a row counted from the top into its place in storage, and Stored finds its bytes there,
// directly in memory or through a buffered piece of the file.
uint32_t Le16(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}

uint32_t Le32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

constexpr size_t kFileHeader = 14;
constexpr uint32_t kInfoHeader = 40;
constexpr size_t kHeaders = kFileHeader + kInfoHeader;
// Rows are read from a file in pieces of about this size: few reads, and a
// buffer that stays in the cache.
constexpr size_t kChunkBytes = 64 * 1024;

} // namespace

// `size` is the length of the whole picture file, while `headerSize` counts only the bytes
// readable at `header`. The result has no pixel source yet; the caller sets it.
std::optional<BmpRows> BmpRows::Layout(const unsigned char* header, size_t headerSize, int64_t size, int maxSide,
                                       int64_t maxPixels)
{
    if (headerSize < kHeaders || header[0] != 'B' || header[1] != 'M')
        return std::nullopt;
    const uint32_t offset = Le32(header + 10);
    const unsigned char* info = header + kFileHeader;
    const auto width = int32_t(Le32(info + 4));
    const auto height = int32_t(Le32(info + 8));
    // Only the plain header; the later ones may carry a colour space.
    if (Le32(info) != kInfoHeader || Le16(info + 12) != 1 || Le16(info + 14) != 24 || Le32(info + 16) != 0)
        return std::nullopt;
    // -height is a top-down picture; INT32_MIN has no positive partner.
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return std::nullopt;
    const int rows = height < 0 ? -height : height;
    if (width > maxSide || rows > maxSide || int64_t(width) * rows > maxPixels)
        return std::nullopt;
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16.
    const size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
    // Checking offset against size first keeps the subtraction from going negative, and dividing
    // avoids a product that might overflow. The last row must have its padding too.
    if (offset < kHeaders || offset > size || uint64_t(size - offset) / stride < uint64_t(rows))
        return std::nullopt;
    BmpRows layout;
    layout.width_ = width;
    layout.height_ = rows;
    layout.bottomUp_ = height > 0;
    layout.offset_ = offset;
    layout.stride_ = stride;
    return layout;
}

std::optional<BmpRows> BmpRows::Parse(const QByteArray& bytes, int maxSide, int64_t maxPixels)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    std::optional<BmpRows> rows = Layout(data, size_t(bytes.size()), bytes.size(), maxSide, maxPixels);
    if (rows)
        rows->bytes_ = data;
    return rows;
}

std::optional<BmpRows> BmpRows::Open(QIODevice& file, int maxSide, int64_t maxPixels)
{
    unsigned char header[kHeaders];
    // This reads at the current position, while Stored seeks from the start, so the file must
    // stand at its beginning.
    const qint64 got = file.read(reinterpret_cast<char*>(header), qint64(kHeaders));
    std::optional<BmpRows> rows = Layout(header, got > 0 ? size_t(got) : 0, file.size(), maxSide, maxPixels);
    if (rows)
        rows->file_ = &file;
    return rows;
}

// A pointer into chunk_ holds only until a later call loads another piece.
const unsigned char* BmpRows::Stored(int stored)
{
    if (bytes_)
        return bytes_ + offset_ + int64_t(stride_) * stored;
    if (stored < chunkFirst_ || stored >= chunkFirst_ + chunkRows_) {
        // The rows are asked for top to bottom, so the piece reaches ahead in
        // that direction.
        const int perChunk = int(std::max<size_t>(1, kChunkBytes / stride_));
        // Bottom-up rows are asked for from the last stored one down, so the piece ends at the
        // wanted row. With a stride of 300, 218 rows fit: stored row 499 loads 282 to 499.
        chunkFirst_ = bottomUp_ ? std::max(0, stored - perChunk + 1) : stored;
        chunkRows_ = std::min(perChunk, height_ - chunkFirst_);
        chunk_.resize(size_t(chunkRows_) * stride_);
        const qint64 length = qint64(chunk_.size());
        if (!file_->seek(offset_ + int64_t(stride_) * chunkFirst_)
            || file_->read(reinterpret_cast<char*>(chunk_.data()), length) != length) {
            // The buffer may be partly overwritten, so no row in it may be served later.
            chunkRows_ = 0;
            throw AppError("Bitmap image is not valid");
        }
    }
    return chunk_.data() + stride_ * size_t(stored - chunkFirst_);
}

void BmpRows::Read(int y, uint32_t* out)
{
    const unsigned char* from = Stored(bottomUp_ ? height_ - 1 - y : y);
    // Four pixels (blue, green, red each) at a time from three whole words.
    const int width = width_;
    int x = 0;
    for (; x + 4 <= width; x += 4, from += 12) {
        uint32_t w[3];
        std::memcpy(w, from, sizeof w);
        // The shifts rely on little-endian words. The top byte of w[0] is the next pixel's blue;
        // the 0xff covers it here, and the next line shifts it down.
        out[x] = 0xff000000u | w[0];
        out[x + 1] = 0xff000000u | w[0] >> 24 | w[1] << 8;
        out[x + 2] = 0xff000000u | w[1] >> 16 | w[2] << 16;
        out[x + 3] = 0xff000000u | w[2] >> 8;
    }
    // The last one to three pixels go byte by byte, as a whole-word read could pass the row's end.
    for (; x < width; ++x, from += 3)
        out[x] = 0xff000000u | uint32_t(from[2]) << 16 | uint32_t(from[1]) << 8 | from[0];
}
