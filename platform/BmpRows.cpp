// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BmpRows.h"

#include <cstring>

namespace {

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

} // namespace

std::optional<BmpRows> BmpRows::Parse(const QByteArray& data, int maxSide, int64_t maxPixels)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const auto size = size_t(data.size());
    if (size < kFileHeader + kInfoHeader || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const uint32_t offset = Le32(bytes + 10);
    const unsigned char* info = bytes + kFileHeader;
    const uint32_t infoSize = Le32(info);
    const auto width = int32_t(Le32(info + 4));
    const auto height = int32_t(Le32(info + 8));
    const uint32_t planes = Le16(info + 12);
    const uint32_t bits = Le16(info + 14);
    const uint32_t compression = Le32(info + 16);
    // Only the plain header; the later ones may carry a colour space.
    if (infoSize != kInfoHeader || planes != 1 || bits != 24 || compression != 0)
        return std::nullopt;
    // -height is a top-down picture; INT32_MIN has no positive partner.
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return std::nullopt;
    const int rows = height < 0 ? -height : height;
    if (width > maxSide || rows > maxSide || int64_t(width) * rows > maxPixels)
        return std::nullopt;
    const size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
    if (offset < kFileHeader + infoSize || offset > size || (size - offset) / stride < size_t(rows))
        return std::nullopt;
    BmpRows parsed;
    parsed.pixels_ = bytes + offset;
    parsed.stride_ = stride;
    parsed.width_ = width;
    parsed.height_ = rows;
    parsed.bottomUp_ = height > 0;
    return parsed;
}

void BmpRows::Read(int y, uint32_t* out) const
{
    const unsigned char* from = pixels_ + stride_ * size_t(bottomUp_ ? height_ - 1 - y : y);
    // Four pixels (blue, green, red each) at a time from three whole words.
    const int width = width_;
    int x = 0;
    for (; x + 4 <= width; x += 4, from += 12) {
        uint32_t w[3];
        std::memcpy(w, from, sizeof w);
        out[x] = 0xff000000u | w[0];
        out[x + 1] = 0xff000000u | w[0] >> 24 | w[1] << 8;
        out[x + 2] = 0xff000000u | w[1] >> 16 | w[2] << 16;
        out[x + 3] = 0xff000000u | w[2] >> 8;
    }
    for (; x < width; ++x, from += 3)
        out[x] = 0xff000000u | uint32_t(from[2]) << 16 | uint32_t(from[1]) << 8 | from[0];
}
