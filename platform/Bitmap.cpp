// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Bitmap.h"

#include "platform/AppError.h"
#include "platform/BmpRows.h"
#include "platform/CopyArea.h"
#include "platform/KeptFile.h"
#include "platform/Fonts.h"
#include "platform/PixelScale.h"
#include "platform/ShrinkPicture.h"
#include "platform/TextMasks.h"
#include "platform/WholeImage.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QImageReader>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

QColor ToQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

struct Span {
    int first = 0;  // first index in the source, inclusive
    int length = 0; // 0 when nothing overlaps
};

// The part of [pos, pos + size) that lies within [0, limit), as offsets from pos.
Span Clip(int pos, int size, int limit)
{
    // In 64 bits, so that no far-off position overflows.
    const int64_t from = std::max<int64_t>(0, -int64_t(pos));
    // Clip(-3, 10, 5) gives from = 3 and to = min(10, 8) = 8, so Span{3, 5}: the five pixels that
    // land on 0 to 4. A negative size gives an empty span.
    const int64_t to = std::min<int64_t>(size, int64_t(limit) - pos);
    return to > from ? Span{int(from), int(to - from)} : Span{};
}

QImage Pixels(BmpRows& rows)
{
    QImage image = WholeImage(rows.Width(), rows.Height());
    for (int y = 0; y < rows.Height(); ++y)
        rows.Read(y, reinterpret_cast<uint32_t*>(image.scanLine(y)));
    return image;
}

} // namespace

Bitmap::Bitmap(int width, int height)
{
    SetSize(width, height);
}

// Takes the image without converting it. Its pixels must already be 32 bits wide, because rows are
// read and written as uint32_t; Read and Scaled convert theirs first.
Bitmap::Bitmap(QImage image) : image_(std::move(image))
{
    canvasWidth_ = image_.width();
    canvasHeight_ = image_.height();
    Touch();
}

uint64_t Bitmap::NextVersion()
{
    // Pictures are loaded on more than one thread.
    static std::atomic<uint64_t> lastVersion = kChanged;
    // The increment comes before the value is returned, so the first version is kChanged + 1, and
    // threads asking at once get different numbers.
    return ++lastVersion;
}

bool Bitmap::SamePixels(const Bitmap& other) const
{
    if (Width() != other.Width() || Height() != other.Height())
        return false;
    // Compared row by row because rows may have padding between them: Over accepts a longer
    // bytesPerLine. All four bytes of a pixel count, the unused top one included.
    const size_t rowBytes = size_t(Width()) * sizeof(uint32_t);
    for (int y = 0; y < Height(); ++y)
        if (std::memcmp(Row(y), other.Row(y), rowBytes) != 0)
            return false;
    return true;
}

Bitmap Bitmap::Load(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError("Cannot open file " + path);
    if (std::optional<BmpRows> rows = BmpRows::Open(file, kMaxSide, kMaxPixels))
        return Bitmap(Pixels(*rows));
    // The attempt above may have moved the read position, and Qt's reader has to start at the file
    // header.
    file.seek(0);
    return Read(file);
}

Bitmap Bitmap::Decode(const std::string& bytes)
{
    // Wraps the bytes without copying them. That holds because `bytes` outlives this call and the
    // finished picture has pixels of its own.
    const QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    if (std::optional<BmpRows> rows = BmpRows::Parse(data, kMaxSide, kMaxPixels))
        return Bitmap(Pixels(*rows));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return Read(buffer);
}

// The pixels stay the caller's: they must outlive this picture and any copy that still shares
// them.
Bitmap Bitmap::Over(unsigned char* pixels, int width, int height, qsizetype bytesPerLine)
{
    // The only QImage over these pixels, so writing never makes a copy.
    return Bitmap(QImage(pixels, width, height, bytesPerLine, QImage::Format_RGB32));
}

Bitmap Bitmap::LoadScaled(const std::string& path, int width, int height, bool keyed)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError("Cannot open file " + path);
    std::optional<BmpRows> rows = BmpRows::Open(file, kMaxSide, kMaxPixels);
    // Files the row reader declines, and sizes that are no plain shrink, take the longer way:
    // decode the whole picture, then scale it.
    if (!rows || !CanShrink(rows->Width(), rows->Height(), width, height)) {
        file.seek(0);
        return Read(file).Scaled(width, height, keyed);
    }
    if (rows->Width() == width && rows->Height() == height)
        return Bitmap(Pixels(*rows));
    std::optional<uint32_t> key;
    if (keyed) {
        std::vector<uint32_t> bottom(size_t(rows->Width()));
        // The key is the bottom-left pixel, as in TransparentColor. It must be known before the
        // first row is shrunk, so the last row is read ahead of the others.
        rows->Read(rows->Height() - 1, bottom.data());
        key = bottom[0];
    }
    // Rows are fetched from the file as ShrinkPicture asks for them, so no full-size image is
    // built on this path.
    const auto readRow = [&rows](int y, uint32_t* spare) {
        rows->Read(y, spare);
        return static_cast<const uint32_t*>(spare);
    };
    return Bitmap(ShrinkPicture(rows->Width(), rows->Height(), readRow, width, height, key));
}

Bitmap Bitmap::Read(QIODevice& device)
{
    QImageReader reader(&device, "BMP");
    // Qt's own BMP reader only: asking every image plugin whether it reads BMP
    // would load them all for nothing.
    reader.setAutoDetectImageFormat(false);
    // The header's size is checked before any pixel memory is taken.
    const QSize size = reader.size();
    // The product is taken in 64 bits so that it cannot overflow before it is compared with the
    // limit.
    if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide
        || int64_t(size.width()) * size.height() > kMaxPixels)
        throw AppError("Bitmap image is not valid");
    QImage image = reader.read();
    // A sound header does not promise readable pixels; a failed read leaves a null image and ends
    // in the same error.
    if (image.isNull())
        throw AppError("Bitmap image is not valid");
    return Bitmap(image.convertToFormat(QImage::Format_RGB32));
}

Bitmap Bitmap::Scaled(int width, int height, bool keyed) const
{
    // Nothing to scale from or to: the result is a blank white picture, with negative sides taken
    // as 0.
    if (image_.isNull() || width <= 0 || height <= 0)
        return Bitmap(width, height);
    if (CanShrink(Width(), Height(), width, height)) {
        // The usual step from a larger drawn version: one pass, no full-size
        // intermediate pictures.
        const std::optional<uint32_t> key = keyed ? std::optional(PackRgb(TransparentColor())) : std::nullopt;
        return Bitmap(ShrinkPicture(image_, width, height, key));
    }
    if (!keyed)
        return Bitmap(image_.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32));
    // Smooth scaling would blend the key colour into the edges of the drawing. So key pixels are
    // made transparent, the picture is scaled with alpha, and each result pixel is then turned
    // back into either the key or a solid colour.
    const QRgb key = PackRgb(TransparentColor());
    QImage alpha(image_.size(), QImage::Format_ARGB32_Premultiplied);
    const int sourceWidth = Width();
    for (int y = 0; y < Height(); ++y) {
        const uint32_t* from = Row(y);
        auto* to = reinterpret_cast<QRgb*>(alpha.scanLine(y));
        for (int x = 0; x < sourceWidth; ++x) {
            const uint32_t pixel = from[x] | 0xff000000u;
            // In premultiplied form a transparent pixel is all zero, so it adds no colour to the
            // averages around it.
            to[x] = pixel == key ? 0u : pixel;
        }
    }
    const QImage scaled = alpha.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int a = qAlpha(from[x]);
            // Alpha is cut at the middle: 127 becomes the key, 128 a solid pixel.
            if (a < 128) {
                to[x] = key;
                continue;
            }
            // Edge pixels come out darkened by their alpha and are brought back to full strength:
            // red 100 at alpha 128 becomes 199.
            const QRgb opaque = (a == 255 ? from[x] : qUnpremultiply(from[x])) | 0xff000000u;
            // A drawn colour that happens to equal the key would turn into a hole, so its lowest
            // blue bit is flipped: 0xffff00ff becomes 0xffff00fe.
            to[x] = opaque == key ? opaque ^ 1u : opaque;
        }
    }
    // The transparent colour is read from the bottom-left pixel.
    out.setPixel(0, height - 1, key);
    return Bitmap(std::move(out));
}

void Bitmap::SetSize(int width, int height)
{
    SetScaledSize(width, height, 1);
}

void Bitmap::SetScaledSize(int width, int height, double scale)
{
    // The canvas keeps the caller's units, while the image below gets the scaled number of pixels.
    // What was drawn before is lost.
    canvasWidth_ = std::max(width, 0);
    canvasHeight_ = std::max(height, 0);
    scale_ = scale;
    image_ = WholeImage(ToPixels(canvasWidth_, scale), ToPixels(canvasHeight_, scale));
    image_.fill(Qt::white);
    Touch();
}

void Bitmap::FillRect(int left, int top, int right, int bottom)
{
    if (scale_ == 1) {
        FillPixels(left, top, right, bottom, PackRgb(brush_));
        return;
    }
    // Each edge is converted by itself, not the width and height, so two rectangles sharing an
    // edge in canvas units meet at the same pixel, without gap or overlap.
    FillPixels(ToPixels(left, scale_), ToPixels(top, scale_), ToPixels(right, scale_), ToPixels(bottom, scale_),
               PackRgb(brush_));
}

void Bitmap::FillPixels(int left, int top, int right, int bottom, uint32_t color)
{
    const Span xs = Clip(left, right - left, Width());
    const Span ys = Clip(top, bottom - top, Height());
    for (int y = 0; y < ys.length; ++y) {
        // `left` may be negative; adding xs.first brings it back inside. With left = -3, first is
        // 3 and filling starts at column 0. `right` and `bottom` are exclusive.
        uint32_t* row = Row(top + ys.first + y) + left + xs.first;
        std::fill(row, row + xs.length, color);
    }
}

void Bitmap::Polyline(std::initializer_list<Point> points)
{
    Polyline(points.begin(), points.size());
}

void Bitmap::Polyline(const std::vector<Point>& points)
{
    Polyline(points.data(), points.size());
}

void Bitmap::Polyline(const Point* points, size_t count)
{
    if (count < 2 || image_.isNull())
        return;
    // Starts at the second point, so that the one before it exists. A single slanted segment sends
    // the whole line to the painter.
    const bool straight = std::all_of(points + 1, points + count, [&](const Point& p) {
        const Point& q = (&p)[-1];
        return p.x == q.x || p.y == q.y;
    });
    if (straight) {
        // Upright and level lines are filled as the rectangles the painter
        // would cover, without setting up a painter every frame.
        const Rgb brush = brush_;
        // FillRect paints with the brush, so the pen's colour is lent to it and the brush put back
        // after the loop.
        brush_ = pen_;
        // An even width has its extra pixel on the upper left: width 2 gives 1 before and 0 after,
        // width 3 gives 1 and 1. From (2,5) to (6,5) at width 3 the call is FillRect(1, 4, 8, 7),
        // columns 1 to 7 and rows 4 to 6.
        const int before = penWidth_ / 2;
        const int after = (penWidth_ - 1) / 2;
        for (size_t i = 1; i < count; ++i) {
            const Point& a = points[i - 1];
            const Point& b = points[i];
            FillRect(std::min(a.x, b.x) - before, std::min(a.y, b.y) - before, std::max(a.x, b.x) + after + 1,
                     std::max(a.y, b.y) + after + 1);
        }
        brush_ = brush;
        return;
    }
    Touch();
    QPainter painter(&image_);
    // Points and pen width are in canvas units, and the painter does the scaling.
    painter.scale(scale_, scale_);
    QPen pen(ToQColor(pen_));
    pen.setWidth(penWidth_);
    // Square caps and mitred corners reach as far past the end points as the rectangles of the
    // straight case do.
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    std::vector<QPoint> qpoints;
    qpoints.reserve(count);
    for (size_t i = 0; i < count; ++i)
        qpoints.emplace_back(points[i].x, points[i].y);
    painter.drawPolyline(qpoints.data(), int(qpoints.size()));
}

void Bitmap::TextOut(int x, int y, const std::string& text)
{
    if (image_.isNull() || text.empty())
        return;
    const TextMask& mask = MaskOf(fontName_, fontPoints_, scale_, smoothText_, text);
    const uint32_t color = PackRgb(fontColor_);
    // Read once, before any text is drawn, so letters that cover the bottom-left pixel do not
    // change the key halfway through.
    const uint32_t key = PackRgb(TransparentColor());
    const uint32_t ground = PackRgb(textGround_);
    // Only the position is scaled: the mask was made for this scale, and its offsets are already
    // in pixels.
    const int left = ToPixels(x, scale_) + mask.left;
    const int top = ToPixels(y, scale_) + mask.top;
    const int width = Width();
    const int height = Height();
    const int maskWidth = mask.shape.width();
    for (int r = 0; r < mask.shape.height(); ++r) {
        const int row = top + r;
        if (row < 0 || row >= height)
            continue;
        const auto* shape = reinterpret_cast<const QRgb*>(mask.shape.constScanLine(r));
        uint32_t* to = Row(row);
        for (int c = 0; c < maskWidth; ++c) {
            const int column = left + c;
            const int cover = qAlpha(shape[c]);
            if (column < 0 || column >= width || cover == 0)
                continue;
            // With smoothing off, any cover at all paints the full colour.
            if (cover == 255 || !smoothText_) {
                to[column] = color;
                continue;
            }
            // Over a transparent pixel the letter's edge is mixed with textGround_, since mixing
            // with the key colour would leave a fringe of it around the text.
            const uint32_t under = (to[column] | 0xff000000u) == key ? ground : to[column];
            // Weighs one colour channel by the cover, and the 127 rounds to the nearest: 200 over
            // 100 at cover 51 gives (10200 + 20400 + 127) / 255 = 120.
            const auto mix = [cover](uint32_t a, uint32_t b, int shift) {
                return ((((a >> shift) & 0xff) * cover + ((b >> shift) & 0xff) * (255 - cover) + 127) / 255) << shift;
            };
            const uint32_t mixed = 0xff000000u | mix(color, under, 16) | mix(color, under, 8) | mix(color, under, 0);
            // As in Scaled, a mixed colour equal to the key is moved by one bit so that it stays
            // visible.
            to[column] = mixed == key ? mixed ^ 1u : mixed;
        }
    }
}

TextSpan Bitmap::MeasureText(const std::string& text) const
{
    if (text.empty())
        return {};
    // The same mask that TextOut draws, so measured and drawn text agree; the result is given in
    // canvas units.
    const TextMask& mask = MaskOf(fontName_, fontPoints_, scale_, smoothText_, text);
    if (scale_ == 1)
        return {mask.inkLeft, mask.inkRight, mask.advance};
    return {ToUnits(mask.inkLeft, scale_), ToUnits(mask.inkRight, scale_), ToUnits(mask.advance, scale_)};
}

void Bitmap::CopyRect(int dx, int dy, const Bitmap& source, int sx, int sy, int w, int h)
{
    // The area is in source coordinates, already cut to both pictures; the shifts lead from there
    // to this one. Key pixels are copied like any others.
    const CopyArea area = ClipCopy(dx, dy, sx, sy, w, h, source.Width(), source.Height(), Width(), Height());
    if (area.left >= area.right)
        return;
    for (int y = area.top; y < area.bottom; ++y) {
        const uint32_t* from = source.Row(y) + area.left;
        uint32_t* to = Row(int(y + area.shiftY)) + (area.left + area.shiftX);
        // memmove, because `source` may be this very picture and the two spans of a row may
        // overlap.
        std::memmove(to, from, size_t(area.right - area.left) * sizeof(uint32_t));
    }
}

void Bitmap::DrawTransparent(const Bitmap& source, int x, int y)
{
    DrawTransparent(source, x, y, PixelRect{0, 0, Width(), Height()});
}

void Bitmap::DrawTransparent(const Bitmap& source, int x, int y, const PixelRect& clip)
{
    // An empty picture has no bottom-left pixel to read the key from.
    if (source.Width() == 0 || source.Height() == 0)
        return;
    const uint32_t key = PackRgb(source.TransparentColor());
    // The source's span on this picture, cut to the clip and to this picture.
    const int left = std::max({x, clip.left, 0});
    const int top = std::max({y, clip.top, 0});
    const int right = std::min({x + source.Width(), clip.left + clip.width, Width()});
    const int bottom = std::min({y + source.Height(), clip.top + clip.height, Height()});
    for (int row = top; row < bottom; ++row) {
        // Skips the source columns cut off on the left: with x = -4, left is 0 and reading starts
        // at column 4.
        const uint32_t* from = source.Row(row - y) + (left - x);
        uint32_t* to = Row(row) + left;
        // A select rather than a branch, so the compiler can do several
        // pixels at once.
        for (int c = 0; c < right - left; ++c) {
            // The top byte is set before comparing, so whatever it held does not keep a pixel from
            // matching the key.
            const uint32_t pixel = from[c] | 0xff000000u;
            to[c] = pixel == key ? to[c] : pixel;
        }
    }
}

Rgb Bitmap::Pixel(int x, int y) const
{
    // Counts in image pixels, not canvas units, and expects x and y inside the picture.
    const uint32_t p = Row(y)[x];
    return Rgb{uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
}

void Bitmap::SetPixel(int x, int y, Rgb color)
{
    Row(y)[x] = PackRgb(color);
}

Rgb Bitmap::TransparentColor() const
{
    // Looked up afresh on each call: painting over the bottom-left pixel changes which colour is
    // transparent. The picture must not be empty.
    return Pixel(0, Height() - 1);
}

void Bitmap::PaintOn(QPainter& painter, int x, int y) const
{
    painter.drawImage(x, y, image_);
}

bool Bitmap::SavePng(const std::string& path) const
{
    return image_.save(QString::fromStdString(path), "PNG");
}

namespace {

constexpr char kRawMagic[4] = {'S', 'S', 'P', 'X'};

// Written to the file just as it lies in memory, twelve bytes, with the pixels straight after. A
// changed layout no longer fits files already kept.
struct RawHeader {
    char magic[4];
    uint32_t width;
    uint32_t height;
};

} // namespace

void Bitmap::OwnPixels()
{
    if (!mapped_)
        return;
    QImage own = WholeImage(image_.width(), image_.height());
    // Copied before image_ is replaced, because the assignment may drop the last hold on the
    // mapped file these bytes are read from.
    std::memcpy(own.bits(), image_.constBits(), size_t(image_.sizeInBytes()));
    image_ = std::move(own);
    mapped_ = false;
}

bool Bitmap::SaveRaw(QIODevice& device) const
{
    RawHeader header{};
    std::memcpy(header.magic, kRawMagic, sizeof kRawMagic);
    header.width = uint32_t(image_.width());
    header.height = uint32_t(image_.height());
    return WriteBytes(device, &header, sizeof header) && SavePixels(device);
}

bool Bitmap::SavePixels(QIODevice& device) const
{
    const QImage pixels = image_.convertToFormat(QImage::Format_RGB32);
    return WriteBytes(device, pixels.constBits(), size_t(pixels.sizeInBytes()));
}

std::optional<Bitmap> Bitmap::LoadRaw(const std::string& path, int width, int height)
{
    // Limits come first, so the byte count below is only worked out for sizes within them.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || int64_t(width) * height > kMaxPixels)
        return std::nullopt;
    const size_t pixelBytes = size_t(width) * size_t(height) * 4;
    std::optional<KeptFile<RawHeader>> kept = OpenKeptFile<RawHeader>(path, kRawMagic, pixelBytes, true);
    // The exact file size keeps the picture from reaching past the mapped bytes. The sides are
    // compared too, since 200 by 100 and 100 by 200 take equally many bytes.
    if (!kept || kept->file->Size() != sizeof(RawHeader) + pixelBytes || kept->header.width != uint32_t(width) ||
        kept->header.height != uint32_t(height))
        return std::nullopt;
    return OverFile(std::move(kept->file), sizeof(RawHeader), width, height);
}

Bitmap Bitmap::OverFile(std::shared_ptr<const MappedFile> file, size_t offset, int width, int height)
{
    // Read where it lies; drawing on it makes a copy of its own first.
    using Holder = std::shared_ptr<const MappedFile>;
    // QImage passes its cleanup a plain pointer, so a share of the file is put on the heap and
    // deleted when the last image using these pixels goes.
    const auto release = [](void* holder) { delete static_cast<Holder*>(holder); };
    // Fetched before the move in the next statement leaves `file` empty.
    const uchar* pixels = file->Data() + offset;
    Bitmap picture(QImage(pixels, width, height, qsizetype(width) * 4, QImage::Format_RGB32, release,
                          new Holder(std::move(file))));
    // Set after construction; OwnPixels goes by this flag to replace the file's pixels with a
    // private copy.
    picture.mapped_ = true;
    return picture;
}
