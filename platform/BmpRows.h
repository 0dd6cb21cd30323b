// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>

// The pixels of an uncompressed 24-bit BMP, read in place from its bytes:
// the flavour every picture of the game is saved in. Any other flavour, and
// any header that does not fit its bytes, is left to Qt's reader.
class BmpRows {
public:
    // Nothing unless `bytes` hold a whole uncompressed 24-bit BMP within
    // maxSide x maxSide and maxPixels.
    // `bytes` must outlive the rows.
    static std::optional<BmpRows> Parse(const QByteArray& bytes, int maxSide, int64_t maxPixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row y counted from the top, as 0xffRRGGBB pixels.
    void Read(int y, uint32_t* out) const;

private:
    BmpRows() = default;

    const unsigned char* pixels_ = nullptr; // the first row stored
    size_t stride_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool bottomUp_ = true;
};
