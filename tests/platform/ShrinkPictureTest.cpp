// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShrinkPicture.h"
#include "platform/Bitmap.h"
#include "platform/PixelScale.h"
#include "support/FilledBitmap.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

constexpr QRgb kKey = 0xffff00ffu;

QImage Filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Qt's smooth scale with the key made fully transparent, premultiplied: the
// way pictures outside the shrinking ratios are still scaled, and the measure
// of how smooth a shrink should look.
QImage QtScaled(const QImage& picture, int w, int h, bool keyed)
{
    QImage alpha = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; keyed && y < alpha.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(alpha.scanLine(y));
        for (int x = 0; x < alpha.width(); ++x)
            row[x] = (row[x] | 0xff000000u) == kKey ? 0u : row[x];
    }
    return alpha.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

struct Difference {
    double meanPerChannel = 0; // over the pixels both show
    int keyedOtherwise = 0;    // pixels clearly covered or clearly not, where ours says the opposite
};

Difference Compare(const QImage& ours, const QImage& qts)
{
    Difference d;
    int64_t total = 0, shown = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb p = ours.pixel(x, y) | 0xff000000u;
            const QRgb q = qts.pixel(x, y);
            // Near half covered either answer is right.
            if (std::abs(qAlpha(q) - 128) <= 16)
                continue;
            if ((p == kKey) != (qAlpha(q) < 128)) {
                ++d.keyedOtherwise;
                continue;
            }
            if (p == kKey)
                continue;
            const QRgb c = qUnpremultiply(q);
            total += std::abs(qRed(p) - qRed(c)) + std::abs(qGreen(p) - qGreen(c)) + std::abs(qBlue(p) - qBlue(c));
            ++shown;
        }
    d.meanPerChannel = shown ? double(total) / (3.0 * double(shown)) : 0;
    return d;
}

// A keyed picture with hard edges: stripes, a disc and a thin line of
// strong colours on the key.
QImage HardEdgedFigure()
{
    QImage image = Filled(300, 240, kKey);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(10, 10, 120, 60, QColor(255, 0, 0));
    painter.fillRect(10, 70, 120, 60, QColor(0, 0, 255));
    painter.setBrush(QColor(20, 160, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(150, 40, 130, 150);
    painter.fillRect(20, 200, 260, 2, QColor(250, 250, 250));
    return image;
}

QImage ScenePicture(const char* name)
{
    return QImage(QStringLiteral(SUANSHU_BUILD_DIR "/Pictures/@3x/") + name, "BMP")
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(ShrinkPicture, takesRatiosFromOneHalfUpToOneInBothDirections)
{
    struct Case {
        int width, height, toWidth, toHeight;
        bool shrinks;
    };
    for (const Case& c : {Case{300, 200, 281, 187, true}, {300, 200, 150, 100, true}, {300, 200, 300, 199, true},
                          {301, 200, 150, 100, false}, {300, 200, 149, 100, false}, {300, 200, 301, 190, false},
                          {300, 200, 281, 0, false}, {300, 200, 300, 200, true}, {1, 1, 1, 1, true}})
        EXPECT_EQ(CanShrink(c.width, c.height, c.toWidth, c.toHeight), c.shrinks)
            << c.width << "x" << c.height << " to " << c.toWidth << "x" << c.toHeight;
}

TEST(ShrinkPicture, eachPixelIsTheAreaWeightedMeanOfWhatItCovers)
{
    // Three greys across into two: the first pixel covers all of the first
    // and a half of the second, the next the other half and all of the third.
    QImage greys(3, 1, QImage::Format_RGB32);
    greys.setPixel(0, 0, qRgb(0, 0, 0));
    greys.setPixel(1, 0, qRgb(90, 90, 90));
    greys.setPixel(2, 0, qRgb(180, 180, 180));
    const QImage two = ShrinkPicture(greys, 2, 1, std::nullopt);
    EXPECT_EQ(two.pixel(0, 0), qRgb(30, 30, 30));
    EXPECT_EQ(two.pixel(1, 0), qRgb(150, 150, 150));

    // At one half, the mean of each 2 x 2 block, rounded.
    QImage blocks(4, 2, QImage::Format_RGB32);
    const QRgb colours[2][4] = {{qRgb(10, 0, 255), qRgb(20, 1, 255), qRgb(200, 7, 0), qRgb(0, 0, 0)},
                                {qRgb(30, 2, 255), qRgb(41, 3, 255), qRgb(0, 0, 0), qRgb(0, 0, 1)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            blocks.setPixel(x, y, colours[y][x]);
    const QImage half = ShrinkPicture(blocks, 2, 1, std::nullopt);
    EXPECT_EQ(half.pixel(0, 0), qRgb(25, 2, 255));
    EXPECT_EQ(half.pixel(1, 0), qRgb(50, 2, 0));
}

TEST(ShrinkPicture, anEvenAreaKeepsItsColourExactlyAtEveryRatio)
{
    const QRgb colour = qRgb(37, 201, 99);
    for (const auto& [w, h] : {std::pair{281, 187}, {150, 100}, {299, 101}, {217, 143}})
        for (bool keyed : {false, true}) {
            const QImage shrunk = ShrinkPicture(Filled(300, 200, colour), w, h, keyed ? std::optional(kKey) : std::nullopt);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (!keyed || x != 0 || y != h - 1)
                        ASSERT_EQ(shrunk.pixel(x, y), colour) << w << "x" << h << " at " << x << "," << y;
            if (keyed)
                EXPECT_EQ(shrunk.pixel(0, h - 1), kKey) << "the key is read from the bottom-left pixel";
        }
}

TEST(ShrinkPicture, keyPixelsCountAsHolesAndUnderHalfCoveredBecomesTheKey)
{
    struct Case {
        const char* what;
        QRgb block[4]; // a 2 x 2 block shrunk to one pixel, above the bottom-left key
        QRgb expected;
    };
    const QRgb red = qRgb(200, 0, 0);
    const QRgb blue = qRgb(0, 0, 200);
    for (const Case& c : {
             Case{"one opaque pixel of four", {red, kKey, kKey, kKey}, kKey},
             Case{"two: their mean, no key in it", {red, blue, kKey, kKey}, qRgb(100, 0, 100)},
             Case{"three: their mean", {red, red, blue, kKey}, qRgb(133, 0, 67)},
             Case{"a mean equal to the key is moved off it", {qRgb(254, 0, 255), qRgb(255, 0, 254), kKey, kKey},
                  kKey ^ 1u},
         }) {
        QImage block = Filled(2, 4, kKey);
        for (int i = 0; i < 4; ++i)
            block.setPixel(i % 2, i / 2, c.block[i]);
        EXPECT_EQ(ShrinkPicture(block, 1, 2, kKey).pixel(0, 0), c.expected) << c.what;
    }
}

TEST(ShrinkPicture, looksAsSmoothAsQtsScaleOnSceneAndHardEdgedPictures)
{
    struct Case {
        const char* what;
        QImage picture;
        bool keyed;
    };
    for (const Case& c : {Case{"the meadow", ScenePicture("Back.bmp"), false},
                          Case{"a tree", ScenePicture("TreeLeft.bmp"), true},
                          Case{"hard edges", HardEdgedFigure(), true}}) {
        ASSERT_FALSE(c.picture.isNull()) << c.what;
        for (double ratio : {2.81 / 3, 2.5 / 3, 1.5 / 2, 0.5}) {
            const int w = ToPixels(c.picture.width(), ratio);
            const int h = ToPixels(c.picture.height(), ratio);
            const QImage ours = ShrinkPicture(c.picture, w, h, c.keyed ? std::optional(kKey) : std::nullopt);
            const Difference d = Compare(ours, QtScaled(c.picture, w, h, c.keyed));
            // A shrink that matches Qt's area mean differs by rounding only
            // (under 0.1 here); a filter off by half a pixel shows far more.
            EXPECT_LE(d.meanPerChannel, 0.5) << c.what << " at " << ratio;
            EXPECT_EQ(d.keyedOtherwise, 0) << c.what << " at " << ratio;
        }
    }
}

TEST(ShrinkPicture, aShrunkKeyedBitmapKeepsTheKeyAtTheBottomLeft)
{
    Bitmap picture = FilledBitmap(30, 30, Rgb{255, 0, 255});
    picture.SetBrushColor(Rgb{20, 160, 40});
    picture.FillRect(0, 0, 30, 30);
    picture.SetPixel(0, 29, Rgb{255, 0, 255});
    const Bitmap shrunk = picture.Scaled(20, 20, true);
    EXPECT_EQ(shrunk.TransparentColor(), (Rgb{255, 0, 255}));
    EXPECT_EQ(shrunk.Pixel(1, 18), (Rgb{20, 160, 40}));
}
