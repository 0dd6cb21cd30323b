// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Bitmap.h"
#include "platform/Fonts.h"
#include "platform/PixelScale.h"
#include "support/ErrorOf.h"
#include "support/FilledBitmap.h"
#include "support/TempAppDir.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <utility>

namespace {

// Exercises Bitmap from reading BMP data through drawing, copying and scaling to text. Most tests
// paint a small canvas, run one operation and compare pixels, either with values worked out by
// hand or with a reference that Qt's own painter draws. Two rules recur: the bottom-left pixel
// names the colour a keyed draw leaves out, and a scaled canvas takes its coordinates in units
// while Pixel, Width and Height count real pixels. Loading errors are compared by their exact
// message.
constexpr Rgb kKey{255, 0, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// A 3 x 2 BMP of one colour but for its bottom-right pixel, saved as
// Pictures/small.bmp.
std::string SaveSmallBmp(TempAppDir& dir)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    // The odd pixel sits in the last column of the bottom row, so rows read in the wrong order
    // would show up.
    image.setPixel(2, 1, qRgb(200, 100, 50));
    const std::string path = dir.File("Pictures", "small.bmp");
    image.save(QString::fromStdString(path), "BMP");
    return path;
}

} // namespace

TEST(Bitmap, loadReportsMissingAndInvalidFiles)
{
    TempAppDir dir;
    const std::string missing = dir.File("Pictures", "Back.bmp");
    // The message carries the full path, while undecodable content gets a fixed text without one.
    EXPECT_EQ(ErrorOf([&] { Bitmap::Load(missing); }), "Cannot open file " + missing);
    dir.WriteBytes("Pictures", "text.bmp", "this is not a picture");
    EXPECT_EQ(ErrorOf([&] { Bitmap::Load(dir.File("Pictures", "text.bmp")); }), "Bitmap image is not valid");
    // A PNG is a picture, but not a BMP.
    QImage(4, 4, QImage::Format_RGB32).save(QString::fromStdString(dir.File("Pictures", "p.bmp")), "PNG");
    EXPECT_EQ(ErrorOf([&] { Bitmap::Load(dir.File("Pictures", "p.bmp")); }), "Bitmap image is not valid");
}

TEST(Bitmap, loadsABmpWithItsSizeAndPixels)
{
    TempAppDir dir;
    const Bitmap b = Bitmap::Load(SaveSmallBmp(dir));
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Height(), 2);
    EXPECT_EQ(b.Pixel(0, 0), (Rgb{10, 20, 30}));
    EXPECT_EQ(b.Pixel(2, 1), (Rgb{200, 100, 50}));
}

TEST(Bitmap, decodesTheBytesOfABmpAsLoadReadsTheFile)
{
    TempAppDir dir;
    const std::string path = SaveSmallBmp(dir);
    const Bitmap b = Bitmap::Decode(dir.ReadBytes("Pictures", "small.bmp"));
    EXPECT_TRUE(b.SamePixels(Bitmap::Load(path)));
    EXPECT_EQ(b.Pixel(2, 1), (Rgb{200, 100, 50}));
    // Empty input is an error, not an empty bitmap.
    EXPECT_EQ(ErrorOf([] { Bitmap::Decode(""); }), "Bitmap image is not valid");
}

// A header's size alone, with hardly any pixels behind it, would make the
// reader take that much memory.
TEST(Bitmap, aPictureBeyondTheSizeLimitIsRefused)
{
    // Builds a BMP of 14 + 40 = 54 header bytes and 16 pixel bytes. That is just enough for 2 x 2
    // at 24 bits: a row of 6 bytes is padded to 8, and there are two rows.
    const auto header = [](int32_t width, int32_t height) {
        std::string bytes = "BM";
        const auto put = [&](uint32_t value, int size) {
            // Lowest byte first, as BMP stores its numbers: 70 in four bytes becomes 70, 0, 0, 0.
            for (int i = 0; i < size; ++i)
                bytes += char((value >> (8 * i)) & 0xFF);
        };
        // Total size, reserved field, then the offset at which the pixels start.
        put(54 + 16, 4), put(0, 4), put(54, 4);                               // file header
        // Info header size, width, height, one plane, 24 bits per pixel.
        put(40, 4), put(uint32_t(width), 4), put(uint32_t(height), 4), put(1, 2), put(24, 2);
        put(0, 4), put(16, 4), put(2835, 4), put(2835, 4), put(0, 4), put(0, 4); // info header
        return bytes + std::string(16, '\0');
    };
    EXPECT_EQ(ErrorOf([&] { Bitmap::Decode(header(30000, 30000)); }), "Bitmap image is not valid");
    // Hardly any pixels here, so it is the limit on a single side that must refuse it.
    EXPECT_EQ(ErrorOf([&] { Bitmap::Decode(header(Bitmap::kMaxSide + 1, 1)); }), "Bitmap image is not valid");
    EXPECT_EQ(ErrorOf([&] { Bitmap::Decode(header(4100, 4100)); }), "Bitmap image is not valid"); // too many pixels
    // The same header with a size that fits is accepted, which shows that the refusals above come
    // from the size and not from a malformed header.
    EXPECT_EQ(Bitmap::Decode(header(2, 2)).Width(), 2);
}

TEST(Bitmap, transparentDrawLeavesOutTheBottomLeftColourAtDrawingTime)
{
    Bitmap target = FilledBitmap(4, 4, kBlue);
    Bitmap sprite = FilledBitmap(2, 2, kKey);
    sprite.SetPixel(1, 0, kRed);
    // The sprite's (1, 0) lands on (2, 1) and its key pixels on (1, 1), (1, 2) and (2, 2), where
    // the blue must stay.
    target.DrawTransparent(sprite, 1, 1);
    EXPECT_EQ(target.Pixel(2, 1), kRed);
    EXPECT_EQ(target.Pixel(1, 1), kBlue);
    EXPECT_EQ(target.Pixel(1, 2), kBlue);

    // The key follows the bottom-left pixel: now red is left out, magenta drawn.
    sprite.SetPixel(0, 1, kRed);
    Bitmap second = FilledBitmap(4, 4, kBlue);
    second.DrawTransparent(sprite, 0, 0);
    EXPECT_EQ(second.Pixel(1, 0), kBlue);
    EXPECT_EQ(second.Pixel(0, 0), kKey);
}

TEST(Bitmap, drawingAndCopyingAreClippedAtTheEdges)
{
    Bitmap target = FilledBitmap(4, 4, kBlue);
    Bitmap sprite = FilledBitmap(3, 3, kRed);
    // Without this the bottom-left pixel would be red too, making red the key, and nothing would
    // be drawn. The pixel itself lands outside the target at (-1, 4) but must still set the key.
    sprite.SetPixel(0, 2, kKey);
    target.DrawTransparent(sprite, -1, 2); // partly outside on the left and bottom
    // Sprite columns 1 and 2 fall on x = 0 and 1, and rows 0 and 1 on y = 2 and 3; column 2 of the
    // target is just past the sprite.
    EXPECT_EQ(target.Pixel(0, 2), kRed);
    EXPECT_EQ(target.Pixel(1, 3), kRed);
    EXPECT_EQ(target.Pixel(2, 2), kBlue);

    Bitmap copy = FilledBitmap(2, 2, kBlue);
    copy.CopyRect(0, 0, target, 3, 3, 2, 2); // only (3, 3) exists in the source
    EXPECT_EQ(copy.Pixel(0, 0), target.Pixel(3, 3));
    EXPECT_EQ(copy.Pixel(1, 1), kBlue);

    // Far-off places copy nothing, and their sums do not overflow.
    const Bitmap before = copy;
    // Each pair is a target and a source position near the ends of int. Something like INT_MAX + 4
    // would be signed overflow, which is undefined, so clipping has to avoid forming such a sum.
    for (const auto [dx, sx] : {std::pair{INT_MIN + 1, 0}, {0, INT_MIN + 1}, {INT_MAX, 0}, {0, INT_MAX - 1}}) {
        copy.CopyRect(dx, 0, target, sx, 0, 4, 4);
        // The same extremes along the vertical axis.
        copy.CopyRect(0, dx, target, 0, sx, 4, 4);
    }
    EXPECT_TRUE(copy.SamePixels(before));
}

TEST(Bitmap, fillRectExcludesItsRightAndBottomEdges)
{
    Bitmap b = FilledBitmap(5, 5, kBlue);
    b.SetBrushColor(kRed);
    // The arguments are left, top, right and bottom, not a width and height: 1 to 3 fills pixels 1
    // and 2.
    b.FillRect(1, 1, 3, 3);
    EXPECT_EQ(b.Pixel(2, 2), kRed);
    EXPECT_EQ(b.Pixel(3, 2), kBlue);
    EXPECT_EQ(b.Pixel(2, 3), kBlue);
}

TEST(Bitmap, textIsDrawnInTheFontColourWithoutMixedEdgePixels)
{
    constexpr Rgb grey{100, 100, 100};
    constexpr Rgb yellow{255, 255, 0};
    Bitmap b = FilledBitmap(80, 60, grey);
    b.SetFontName("Comic Sans MS");
    b.SetFontSize(28);
    b.SetFontColor(yellow);
    b.TextOut(5, 5, "8");
    int yellowPixels = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const Rgb p = b.Pixel(x, y);
            // Any blended shade between the two colours fails here, which is how smoothed edges
            // would be noticed.
            ASSERT_TRUE(p == grey || p == yellow) << x << "," << y;
            yellowPixels += p == yellow;
        }
    // Rules out a pass in which no text was drawn and the canvas stayed grey.
    EXPECT_GT(yellowPixels, 50);
}

TEST(Bitmap, polylinesCoverWhatThePainterCovers)
{
    const std::vector<std::vector<Point>> shapes = {
        {{5, 5}, {12, 5}, {12, 14}, {5, 14}, {5, 5}}, // a frame, as around a column
        {{17, 3}, {2, 3}},                            // a rule drawn right to left
        {{4, 18}, {4, 2}, {15, 2}},                   // upward, then across
        {{2, 2}, {16, 12}},                           // slanted
    };
    for (int width : {1, 2, 3, 4}) {
        for (const auto& shape : shapes) {
            QImage expected(20, 20, QImage::Format_RGB32);
            expected.fill(QColor(0, 0, 255));
            {
                // The scope ends the painter before the reference image is read.
                QPainter painter(&expected);
                QPen pen(QColor(255, 0, 0));
                pen.setWidth(width);
                // Square caps run half the pen's width past each end. The join is set as well
                // because Qt's pen bevels corners by default, which would clip the outer corners
                // of the thicker frames.
                pen.setCapStyle(Qt::SquareCap);
                pen.setJoinStyle(Qt::MiterJoin);
                painter.setPen(pen);
                std::vector<QPoint> points;
                for (const Point& p : shape)
                    points.emplace_back(p.x, p.y);
                painter.drawPolyline(points.data(), int(points.size()));
            }
            Bitmap drawn = FilledBitmap(20, 20, kBlue);
            drawn.SetPenColor(kRed);
            drawn.SetPenWidth(width);
            drawn.Polyline(shape);
            // The reference's alpha byte is forced to opaque before comparing, so only the colour
            // channels can make a difference.
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x)
                    ASSERT_EQ(PackRgb(drawn.Pixel(x, y)), expected.pixel(x, y) | 0xff000000u)
                        << "width " << width << " at " << x << "," << y << " of shape from " << shape[0].x << ","
                        << shape[0].y;
        }
    }
}

TEST(Bitmap, textLandsExactlyWhereTheFontDrawsIt)
{
    // Called before either side asks for the font, so that the reference and the bitmap look it up
    // under the same conditions.
    RegisterFontStandIns();
    // The same texts drawn straight with the font, as a reference.
    const struct {
        const char* family;
        int points;
        const char* text;
        int x, y;
    } cases[] = {
        {"Comic Sans MS", 28, "7", 85, 22},
        {"Comic Sans MS", 15, "借1", 2, -5},
        {"Comic Sans MS", 20, "↙", 0, 30},
        {"Comic Sans MS", 28, "?", 125, 132},
    };
    for (const auto& c : cases) {
        QImage expected(170, 196, QImage::Format_RGB32);
        expected.fill(QColor(100, 100, 100));
        {
            QFont font(c.family);
            font.setPointSize(c.points);
            // Hard edges, to match text drawn on a canvas that has no text ground set.
            font.setStyleStrategy(QFont::NoAntialias);
            QPainter painter(&expected);
            painter.setFont(font);
            painter.setPen(QColor(255, 255, 0));
            // drawText places the baseline while TextOut places the top of the text, so the ascent
            // is added. The metrics are taken for the image because its resolution decides how
            // large a point size comes out.
            painter.drawText(c.x, c.y + QFontMetrics(font, &expected).ascent(), QString::fromUtf8(c.text));
        }
        Bitmap drawn = FilledBitmap(170, 196, {100, 100, 100});
        drawn.SetFontName(c.family);
        drawn.SetFontSize(c.points);
        drawn.SetFontColor({255, 255, 0});
        drawn.TextOut(c.x, c.y, c.text);
        drawn.TextOut(c.x, c.y, c.text); // the second time from the kept shape
        // Differences are counted rather than asserted one by one, so a shifted text gives one
        // failure with its total.
        int differing = 0;
        for (int y = 0; y < 196; ++y)
            for (int x = 0; x < 170; ++x)
                differing += PackRgb(drawn.Pixel(x, y)) != (expected.pixel(x, y) | 0xff000000u);
        EXPECT_EQ(differing, 0) << c.text;
    }
}

TEST(Bitmap, aScaledCanvasDrawsInUnitsAtItsPixels)
{
    // At 1.25 the edge at 2 units falls on 2.5 pixels. The expected edges go through ToPixels, so
    // fill and test must settle on the same whole pixel.
    for (const double scale : {1.25, 1.5, 2.0}) {
        Bitmap b;
        b.SetScaledSize(20, 10, scale);
        // The canvas width stays in units while Width counts pixels: 20 and 30 at a scale of 1.5.
        EXPECT_EQ(b.CanvasWidth(), 20);
        EXPECT_EQ(b.Width(), ToPixels(20, scale));
        EXPECT_EQ(b.Height(), ToPixels(10, scale));
        b.SetBrushColor(kBlue);
        b.FillRect(0, 0, 20, 10);
        b.SetBrushColor(kRed);
        b.FillRect(4, 2, 8, 6);
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) {
                const bool inside = x >= ToPixels(4, scale) && x < ToPixels(8, scale) && y >= ToPixels(2, scale)
                                    && y < ToPixels(6, scale);
                ASSERT_EQ(b.Pixel(x, y), inside ? kRed : kBlue) << scale << " at " << x << "," << y;
            }
    }
}

TEST(Bitmap, textOnAScaledCanvasIsDrawnAtItsPixelsAndMeasuredInUnits)
{
    constexpr Rgb yellow{255, 255, 0};
    // Counts the rows with at least one yellow pixel, a measure of the height of the glyph in real
    // pixels.
    const auto inkedRows = [](const Bitmap& b) {
        int rows = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                if (b.Pixel(x, y) == yellow) {
                    ++rows;
                    break;
                }
        return rows;
    };
    Bitmap plain = FilledBitmap(60, 60, kBlue);
    Bitmap doubled;
    doubled.SetScaledSize(60, 60, 2);
    // Both canvases get identical calls in units; only their scale differs.
    for (Bitmap* b : {&plain, &doubled}) {
        b->SetBrushColor(kBlue);
        b->FillRect(0, 0, 60, 60);
        b->SetFontName("Comic Sans MS");
        b->SetFontSize(28);
        b->SetFontColor(yellow);
        b->TextOut(5, 5, "8");
    }
    // Drawn from the font at twice the size, not a doubled bitmap: about
    // twice the rows, and measures that agree in units.
    EXPECT_NEAR(inkedRows(doubled), 2 * inkedRows(plain), 3);
    EXPECT_NEAR(doubled.MeasureText("88").advance, plain.MeasureText("88").advance, 1);
    // Scaling alone does not turn on smoothing: with no text ground set, the edges stay hard.
    for (int y = 0; y < doubled.Height(); ++y)
        for (int x = 0; x < doubled.Width(); ++x)
            ASSERT_TRUE(doubled.Pixel(x, y) == kBlue || doubled.Pixel(x, y) == yellow);
}

TEST(Bitmap, scalingAKeyedPictureNeverMixesTheKeyIntoItsEdges)
{
    constexpr Rgb green{20, 160, 40};
    Bitmap picture = FilledBitmap(10, 10, kKey);
    picture.SetBrushColor(green);
    // Covers x 3 to 7 and y 2 to 6, so 25 of the 100 pixels are green and the bottom-left corner
    // keeps the key.
    picture.FillRect(3, 2, 8, 7);
    // Enlarged, shrunk in one pass (one half up to one) and shrunk further.
    for (const auto& [width, height] :
         {std::pair{15, 15}, {20, 20}, {12, 9}, {9, 9}, {7, 7}, {6, 8}, {5, 5}, {10, 7}, {4, 4}, {3, 6}}) {
        const Bitmap scaled = picture.Scaled(width, height, true);
        ASSERT_EQ(scaled.Width(), width);
        // The scaled picture must still have the key in its bottom-left pixel, or a later keyed
        // draw would leave out the wrong colour.
        EXPECT_EQ(scaled.TransparentColor(), kKey);
        // Scaling may round a channel by a step or two, never tint it with the key.
        const auto isGreen = [&](Rgb p) {
            return std::abs(p.r - green.r) <= 2 && std::abs(p.g - green.g) <= 2 && std::abs(p.b - green.b) <= 2;
        };
        int greenPixels = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Rgb p = scaled.Pixel(x, y);
                ASSERT_TRUE(p == kKey || isGreen(p)) << width << " at " << x << "," << y;
                greenPixels += isGreen(p);
            }
        // The green quarter should keep its share of the area, give or take the pixels along its
        // edges: at 20 x 20 that is 100, within 40.
        EXPECT_NEAR(greenPixels, 25.0 * width * height / 100, width + height);
    }
}

TEST(Bitmap, loadScaledGivesWhatLoadThenScaledGives)
{
    TempAppDir dir;
    const std::string path = dir.File("Pictures", "figure.bmp");
    Bitmap figure = FilledBitmap(40, 30, kKey);
    figure.SetBrushColor(kBlue);
    figure.FillRect(5, 4, 31, 23);
    figure.SetBrushColor(kRed);
    // Red overlaps the blue and reaches below it, so the shrunken picture has edges between two
    // colours as well as against the key.
    figure.FillRect(12, 9, 19, 27);
    ASSERT_TRUE(figure.SavePng(path + ".png"));
    // The figure goes through PNG and is saved again by Qt as a BMP; both steps are lossless, so
    // the file holds the exact pixels.
    QImage(QString::fromStdString(path + ".png")).save(QString::fromStdString(path), "BMP");
    // Loaded once at full size; its Scaled results are the reference for each size, with and
    // without the key.
    const Bitmap loaded = Bitmap::Load(path);
    // Shrunk as read, the same size, enlarged and shrunk further.
    for (const auto& [width, height] : {std::pair{37, 28}, {20, 15}, {33, 17}, {40, 30}, {60, 45}, {12, 9}})
        for (bool keyed : {false, true})
            EXPECT_TRUE(Bitmap::LoadScaled(path, width, height, keyed).SamePixels(loaded.Scaled(width, height, keyed)))
                << width << "x" << height << (keyed ? " keyed" : "");
    const std::string missing = dir.File("Pictures", "none.bmp");
    EXPECT_EQ(ErrorOf([&] { Bitmap::LoadScaled(missing, 10, 10, true); }), "Cannot open file " + missing);
}

TEST(Bitmap, smoothTextMixesItsEdgesWithTheGroundNeverWithTheKey)
{
    constexpr Rgb grey{100, 100, 100}; // the key: the bottom-left pixel
    constexpr Rgb slate{47, 93, 74};
    constexpr Rgb yellow{255, 255, 0};
    Bitmap b;
    b.SetScaledSize(60, 60, 2);
    b.SetBrushColor(grey);
    b.FillRect(0, 0, 60, 60);
    b.SetFontName("Comic Sans MS");
    b.SetFontSize(28);
    b.SetFontColor(yellow);
    // Edge pixels are to blend towards this colour, which is not painted anywhere on the canvas.
    // Blue tells the two grounds apart: a faint edge mixed with the grey could have a blue of 90,
    // above slate's 74, and would fail below.
    b.SetTextGround(slate);
    b.TextOut(5, 5, "7");
    // The ends are sorted first because yellow is higher than slate in red and green but lower in
    // blue.
    const auto between = [](uint8_t v, uint8_t a, uint8_t c) { return v >= std::min(a, c) && v <= std::max(a, c); };
    int edges = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const Rgb p = b.Pixel(x, y);
            // Untouched ground and fully covered pixels are skipped, leaving only the mixed ones
            // to check.
            if (p == grey || p == yellow)
                continue;
            ASSERT_TRUE(between(p.r, slate.r, yellow.r) && between(p.g, slate.g, yellow.g)
                        && between(p.b, slate.b, yellow.b))
                << x << "," << y;
            ++edges;
        }
    // Without this, text drawn with hard edges would pass, as it has no mixed pixels to check.
    EXPECT_GT(edges, 20);
}
