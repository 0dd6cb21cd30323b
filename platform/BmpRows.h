// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class QByteArray;
class QIODevice;

// The pixels of an uncompressed 24-bit BMP, the flavour every picture of the
// game is saved in, read row by row from its bytes in memory or from its
// file. Any other flavour, and any header that does not fit its bytes, is
// left to Qt's reader.
class BmpRows {
public:
    // Nothing unless `bytes` hold a whole uncompressed 24-bit BMP within
    // maxSide x maxSide and maxPixels. `bytes` must outlive the rows.
    static std::optional<BmpRows> Parse(const QByteArray& bytes, int maxSide, int64_t maxPixels);
    // The same for an open file, of which only the header is read now; the
    // rows are read a few at a time as they are asked for, so the whole file
    // is never held. `file` must outlive the rows.
    static std::optional<BmpRows> Open(QIODevice& file, int maxSide, int64_t maxPixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row y counted from the top, as 0xffRRGGBB pixels. Fails with "Bitmap
    // image is not valid" when the file ends early after all.
    void Read(int y, uint32_t* out);

private:
    BmpRows() = default;
    static std::optional<BmpRows> Layout(const unsigned char* header, size_t headerSize, int64_t size, int maxSide,
                                         int64_t maxPixels);
    // The bytes of the row stored `stored`-th in the file.
    const unsigned char* Stored(int stored);

    int width_ = 0;
    int height_ = 0;
    bool bottomUp_ = true;
    int64_t offset_ = 0; // of the first row stored
    size_t stride_ = 0;
    const unsigned char* bytes_ = nullptr; // all of them, when in memory
    QIODevice* file_ = nullptr;            // else where they are read from
    std::vector<unsigned char> chunk_;      // rows [chunkFirst_, chunkFirst_ + chunkRows_) as stored
    int chunkFirst_ = 0;
    int chunkRows_ = 0;
};
