// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MappedFile;
class QIODevice;
class QPainter;

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

struct Point {
    int x = 0, y = 0;
};

// Where a text puts ink across, relative to its left edge: the first inked
// column and one past the last (equal when it has none), and how far the pen
// moves over it.
struct TextSpan {
    int inkLeft = 0, inkRight = 0, advance = 0;
};

struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A picture with a canvas: brush, pen and font, filled rectangles, lines and
// text placed by its top-left corner, rectangle copies and the transparent
// draw. Pixels are 32-bit 0xffRRGGBB. Text is drawn without anti-aliasing so
// that its edges never mix with a transparent key colour, unless a text
// ground is set.
//
// The canvas may work at a scale: its drawing calls (fills, lines, text and
// its measures, pen width and font size) are in canvas units, and the pixels
// are units x scale, so text and lines are drawn at the full resolution.
// Copies, the transparent draw and pixel access are always in pixels.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);

    // Loads a BMP file. Fails with "Cannot open file <path>" when the file
    // cannot be opened and "Bitmap image is not valid" when it is no BMP.
    static Bitmap Load(const std::string& path);
    // The same for a BMP file's bytes in memory.
    static Bitmap Decode(const std::string& bytes);
    // A picture over 32-bit pixels that belong to someone else (the image a
    // window is painted into); they must outlive it. Drawing on it changes
    // them in place.
    static Bitmap Over(unsigned char* pixels, int width, int height, qsizetype bytesPerLine);
    // Load, then Scaled(width, height, keyed); a picture shrunk by one half
    // up to one is shrunk as its rows are read, never held at its full size.
    static Bitmap LoadScaled(const std::string& path, int width, int height, bool keyed);

    // A copy of width x height pixels, smoothly scaled. A keyed picture's
    // transparent colour never mixes into its edges: a pixel that was mostly
    // transparent stays the key, the others take the colour of their
    // opaque part.
    Bitmap Scaled(int width, int height, bool keyed) const;

    // No picture of the game comes near these; a header that claims more is
    // damaged, and is refused before any pixel memory is taken.
    static constexpr int kMaxSide = 8192;
    static constexpr int64_t kMaxPixels = 16 * 1024 * 1024;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // New size; the contents become white. The canvas scale becomes 1.
    void SetSize(int width, int height);
    // A canvas of width x height units drawn at `scale`; white.
    void SetScaledSize(int width, int height, double scale);
    int CanvasWidth() const { return canvasWidth_; }
    int CanvasHeight() const { return canvasHeight_; }
    double CanvasScale() const { return scale_; }

    void SetBrushColor(Rgb color) { brush_ = color; }
    void SetPenColor(Rgb color) { pen_ = color; }
    void SetPenWidth(int width) { penWidth_ = width; }
    void SetFontName(const std::string& family) { fontName_ = family; }
    void SetFontSize(int points) { fontPoints_ = points; }
    void SetFontColor(Rgb color) { fontColor_ = color; }
    // Text from now on is anti-aliased: its edges are mixed with the pixels
    // beneath, and where those are the transparent colour, with `ground`, the
    // colour the picture will be drawn over. Its edges then never show the
    // key colour.
    void SetTextGround(Rgb ground)
    {
        textGround_ = ground;
        smoothText_ = true;
    }

    // Fills [left, right) x [top, bottom) with the brush colour.
    void FillRect(int left, int top, int right, int bottom);
    // Lines through the points with the pen (square ends, mitred corners).
    void Polyline(std::initializer_list<Point> points);
    void Polyline(const std::vector<Point>& points);
    // UTF-8 text in the current font, its top-left corner at (x, y).
    void TextOut(int x, int y, const std::string& text);
    // The span of `text` in the current font, as TextOut would draw it.
    TextSpan MeasureText(const std::string& text) const;

    // Copies w x h pixels of `source` at (sx, sy) to (dx, dy); what falls
    // outside either picture is left out.
    void CopyRect(int dx, int dy, const Bitmap& source, int sx, int sy, int w, int h);
    // Draws `source` at (x, y), leaving out its transparent colour: the colour
    // of its bottom-left pixel at the time of drawing.
    void DrawTransparent(const Bitmap& source, int x, int y);
    // The same, changing only the pixels within `clip` of this picture.
    void DrawTransparent(const Bitmap& source, int x, int y, const PixelRect& clip);

    // Changes with every change of the pixels (the same number means the
    // same pixels; a new number may still mean the same pixels).
    uint64_t Version() const
    {
        if (version_ == kChanged)
            version_ = NextVersion();
        return version_;
    }
    bool SamePixels(const Bitmap& other) const;

    Rgb Pixel(int x, int y) const;
    void SetPixel(int x, int y, Rgb color);
    Rgb TransparentColor() const;
    uint32_t* Row(int y)
    {
        Touch();
        return reinterpret_cast<uint32_t*>(image_.scanLine(y));
    }
    const uint32_t* Row(int y) const { return reinterpret_cast<const uint32_t*>(image_.constScanLine(y)); }

    // For the window, and for tools that save pictures.
    void PaintOn(QPainter& painter, int x, int y) const;
    bool SavePng(const std::string& path) const;
    // The pixels as they lie in memory after a short header, for keeping a
    // picture that only this program on this machine reads back, at once.
    bool SaveRaw(QIODevice& device) const;
    // The pixels alone, as SaveRaw writes them after its header.
    bool SavePixels(QIODevice& device) const;
    // What SaveRaw wrote, when the file holds a whole picture of exactly
    // width x height; nothing otherwise. Its pixels are read where the file
    // lies in memory until OwnPixels, or a drawing, copies them.
    static std::optional<Bitmap> LoadRaw(const std::string& path, int width, int height);
    // The width x height pixels (as SaveRaw writes them) at `offset` of a
    // file read into memory, read where they lie as LoadRaw's are; the file
    // must hold them all.
    static Bitmap OverFile(std::shared_ptr<const MappedFile> file, size_t offset, int width, int height);
    // A picture kept for long takes its pixels as its own: the file under a
    // picture read by LoadRaw could be cut short by someone else meanwhile.
    void OwnPixels();

private:
    explicit Bitmap(QImage image);
    static Bitmap Read(QIODevice& device);
    // Marks the pixels changed; the new number is given when asked for, so
    // that drawing row by row costs no more than a store.
    void Touch() { version_ = kChanged; }
    static uint64_t NextVersion();
    static constexpr uint64_t kChanged = 0;
    void Polyline(const Point* points, size_t count);
    void FillPixels(int left, int top, int right, int bottom, uint32_t color);

    QImage image_;
    bool mapped_ = false; // pixels read where a kept file lies in memory
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    double scale_ = 1;
    mutable uint64_t version_ = kChanged;
    Rgb brush_{255, 255, 255};
    Rgb pen_{0, 0, 0};
    int penWidth_ = 1;
    std::string fontName_ = "Arial";
    int fontPoints_ = 8;
    Rgb fontColor_{0, 0, 0};
    bool smoothText_ = false;
    Rgb textGround_;
};

constexpr uint32_t PackRgb(Rgb c)
{
    return 0xff000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b);
}
