// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Bitmap.h"
#include "support/ErrorOf.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

// A picture in which every pixel differs, so a row or a column out of place
// shows.
QImage Varied(int w, int h, QImage::Format format)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(17 * x + 3 * y, 250 - 29 * y, 11 * x * y + 5));
    return image.convertToFormat(format);
}

std::string BmpBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes.toStdString();
}

// The same picture stored top row first, which a negative height says.
std::string TopDown(const std::string& bottomUp, int w, int h)
{
    const size_t offset = 54;
    const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
    std::string bytes = bottomUp.substr(0, offset);
    const auto height = uint32_t(-h);
    for (int i = 0; i < 4; ++i)
        bytes[22 + size_t(i)] = char((height >> (8 * i)) & 0xff);
    for (int row = h - 1; row >= 0; --row)
        bytes += bottomUp.substr(offset + size_t(row) * stride, stride);
    return bytes;
}

::testing::AssertionResult SameAsQtReads(const std::string& bytes)
{
    const QImage expected = QImage::fromData(QByteArray::fromStdString(bytes), "BMP").convertToFormat(QImage::Format_RGB32);
    const Bitmap read = Bitmap::Decode(bytes);
    if (read.Width() != expected.width() || read.Height() != expected.height())
        return ::testing::AssertionFailure() << "size " << read.Width() << "x" << read.Height();
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (PackRgb(read.Pixel(x, y)) != (expected.pixel(x, y) | 0xff000000u))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y;
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(BmpRows, everyRowPaddingAndBothRowOrdersReadAsQtReadsThem)
{
    for (int w = 1; w <= 9; ++w)
        for (int h : {1, 3}) {
            const std::string bottomUp = BmpBytes(Varied(w, h, QImage::Format_RGB32));
            ASSERT_EQ(bottomUp[28], 24) << "Qt saves an opaque picture in 24 bits";
            EXPECT_TRUE(SameAsQtReads(bottomUp)) << w << "x" << h;
            EXPECT_TRUE(SameAsQtReads(TopDown(bottomUp, w, h))) << w << "x" << h << " top-down";
        }
}

TEST(BmpRows, otherFlavoursAreLeftToQtsReader)
{
    for (QImage::Format format : {QImage::Format_ARGB32, QImage::Format_Indexed8, QImage::Format_Mono})
        EXPECT_TRUE(SameAsQtReads(BmpBytes(Varied(7, 5, format)))) << format;
}

// Read as before: Qt's reader takes a file cut short, with the rows it holds
// whole; nothing is read past its end.
TEST(BmpRows, aFileCutShortKeepsTheRowsItHoldsWhole)
{
    const QImage picture = Varied(6, 4, QImage::Format_RGB32);
    const std::string whole = BmpBytes(picture);
    const Bitmap read = Bitmap::Decode(whole.substr(0, whole.size() - 1));
    ASSERT_EQ(read.Width(), 6);
    ASSERT_EQ(read.Height(), 4);
    // Stored bottom row first, so the top row is the one cut.
    for (int y = 1; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(PackRgb(read.Pixel(x, y)), picture.pixel(x, y)) << x << "," << y;
}
