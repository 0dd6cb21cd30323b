// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ArtManifest.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

const QString kArtFolder = QStringLiteral(SUANSHU_SOURCE_DIR "/art");
const QString kBuiltPictures = QStringLiteral(SUANSHU_BUILD_DIR "/Pictures");

struct Rendered {
    PictureJob job;
    QImage picture; // null when the source could not be rendered
    QString error;
};

// Rendering the whole set takes a while, so every test shares one rendering.
const std::vector<Rendered>& AllPictures()
{
    static const std::vector<Rendered> all = [] {
        std::vector<Rendered> pictures;
        for (const PictureJob& job : ReadArtManifest(kArtFolder)) {
            Rendered rendered{job, {}, {}};
            rendered.picture = RenderArt(job, &rendered.error);
            pictures.push_back(rendered);
        }
        return pictures;
    }();
    return all;
}

const Rendered* Find(const QString& output)
{
    for (const Rendered& rendered : AllPictures())
        if (rendered.job.output == output)
            return &rendered;
    return nullptr;
}

// How much of each pixel the drawing covers, before any flattening.
QImage Coverage(const QString& source)
{
    QSvgRenderer svg(source);
    QImage drawn(svg.defaultSize(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return drawn;
}

QRgb Rgb(QRgb pixel)
{
    return pixel & 0xffffff;
}

bool IsKey(const Rendered& rendered, QRgb pixel)
{
    return rendered.job.keyed && Rgb(pixel) == Rgb(rendered.job.key.rgb());
}

// Pink-purple tint: red and blue both well above green, as in a mix with
// the key colour.
int KeyTint(QRgb pixel)
{
    return std::min(qRed(pixel), qBlue(pixel)) - qGreen(pixel);
}
constexpr int kMostTintAtEdges = 90;

QString Where(const Rendered& rendered, int x, int y)
{
    return QStringLiteral("%1 at (%2, %3)").arg(rendered.job.output).arg(x).arg(y);
}

// Calls `check` for every pixel of `area` (in the picture's own pixels);
// stops at the first failure it reports, so one fault gives one message.
void ForEachPixel(const QImage& picture, const QRect& area, const std::function<bool(int, int, QRgb)>& check)
{
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (!check(x, y, picture.pixel(x, y)))
                return;
}

TEST(ArtPictures, everyListedSourceRendersAtTheSizeItDeclares)
{
    ASSERT_FALSE(AllPictures().empty());
    for (const Rendered& rendered : AllPictures()) {
        SCOPED_TRACE(rendered.job.output.toStdString());
        ASSERT_FALSE(rendered.picture.isNull()) << rendered.error.toStdString();
        EXPECT_FALSE(rendered.picture.size().isEmpty());
        EXPECT_EQ(rendered.picture.size(), QSvgRenderer(rendered.job.source).defaultSize());
    }
}

TEST(ArtPictures, theBuildHoldsEveryPictureAsRenderedFromItsSource)
{
    for (const Rendered& rendered : AllPictures()) {
        SCOPED_TRACE(rendered.job.output.toStdString());
        const QImage built(kBuiltPictures + "/" + rendered.job.output);
        ASSERT_FALSE(built.isNull()) << "missing in " << kBuiltPictures.toStdString();
        EXPECT_EQ(built.convertToFormat(QImage::Format_RGB32), rendered.picture.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(ArtPictures, keyColourMarksExactlyTheUndrawnGround)
{
    for (const Rendered& rendered : AllPictures()) {
        if (!rendered.job.keyed || rendered.picture.isNull())
            continue;
        const QImage& picture = rendered.picture;
        const int bottom = picture.height() - 1;
        EXPECT_TRUE(IsKey(rendered, picture.pixel(0, bottom))) << rendered.job.output.toStdString();
        const QImage drawn = Coverage(rendered.job.source);
        ForEachPixel(picture, picture.rect(), [&](int x, int y, QRgb pixel) {
            if (x == 0 && y == bottom)
                return true;
            const bool undrawn = qAlpha(drawn.pixel(x, y)) < 128;
            EXPECT_EQ(IsKey(rendered, pixel), undrawn) << Where(rendered, x, y).toStdString();
            return IsKey(rendered, pixel) == undrawn;
        });
    }
}

TEST(ArtPictures, edgesShowNoTintOfTheKeyColour)
{
    for (const Rendered& rendered : AllPictures()) {
        if (!rendered.job.keyed || rendered.picture.isNull())
            continue;
        EXPECT_LE(KeyTint(rendered.job.matte.rgb()), kMostTintAtEdges) << rendered.job.output.toStdString();
        const QImage& picture = rendered.picture;
        auto keyAt = [&](int x, int y) { return picture.valid(x, y) && IsKey(rendered, picture.pixel(x, y)); };
        ForEachPixel(picture, picture.rect(), [&](int x, int y, QRgb pixel) {
            const bool edge = !IsKey(rendered, pixel)
                && (keyAt(x - 1, y) || keyAt(x + 1, y) || keyAt(x, y - 1) || keyAt(x, y + 1));
            if (edge && KeyTint(pixel) > kMostTintAtEdges) {
                ADD_FAILURE() << "pink edge: " << Where(rendered, x, y).toStdString();
                return false;
            }
            return true;
        });
    }
}

// The scene's fixed layers, in scene pixels; the problem and the hint
// diagram are written by the engines onto the two areas below.
struct SceneLayer {
    const char* picture;
    int x, y, z;
};
const SceneLayer kLayers[] = {
    {"BlackBoard.bmp", 290, 125, 1}, {"TreeRight.bmp", 601, 217, 4}, {"TreeLeft.bmp", 0, 217, 5},
    {"Hint.bmp", 430, 260, 7},       {"GrassLeft.bmp", 0, 374, 10},  {"GrassRight.bmp", 537, 460, 11},
};
const QSize kSceneSize(800, 600);
struct WrittenArea {
    const char* what;
    QRect rect;
    int z;
};
// The engines write the problem from the left of the board surface up to
// the ones column, which ends 165 pixels in at the most; the last few pixels
// stay empty.
const WrittenArea kProblemArea{"problem", QRect(307, 170, 166, 196), 2};
const WrittenArea kHintArea{"hint diagram", QRect(480, 290, 100, 100), 8};

const Rendered& Layer(const SceneLayer& layer)
{
    const Rendered* rendered = Find(layer.picture);
    if (rendered == nullptr || rendered->picture.isNull())
        throw std::runtime_error(std::string("no picture ") + layer.picture);
    return *rendered;
}

const SceneLayer& LayerNamed(const char* picture)
{
    return *std::find_if(std::begin(kLayers), std::end(kLayers),
                         [&](const SceneLayer& layer) { return QString(layer.picture) == picture; });
}

// The part of `area` that `layer` lies over, in the layer's own pixels.
QRect InLayer(const SceneLayer& layer, const QRect& area)
{
    return area.translated(-layer.x, -layer.y);
}

TEST(SceneLayout, backgroundFillsTheSceneAndEveryLayerFitsInsideIt)
{
    const Rendered* back = Find("Back.bmp");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->job.keyed);
    EXPECT_EQ(back->picture.size(), kSceneSize);
    for (const SceneLayer& layer : kLayers) {
        SCOPED_TRACE(layer.picture);
        const Rendered& rendered = Layer(layer);
        EXPECT_TRUE(rendered.job.keyed);
        const QRect placed(QPoint(layer.x, layer.y), rendered.picture.size());
        EXPECT_TRUE(QRect(QPoint(0, 0), kSceneSize).contains(placed));
    }
}

TEST(SceneLayout, problemIsWrittenOnTheBoardsDarkSurface)
{
    const SceneLayer& board = LayerNamed("BlackBoard.bmp");
    const Rendered& rendered = Layer(board);
    ForEachPixel(rendered.picture, InLayer(board, kProblemArea.rect), [&](int x, int y, QRgb pixel) {
        // Yellow digits need a dark ground.
        const bool dark = !IsKey(rendered, pixel) && qGray(pixel) <= 110;
        EXPECT_TRUE(dark) << Where(rendered, x, y).toStdString();
        return dark;
    });
    const QRect inBoard = InLayer(board, kProblemArea.rect);
    EXPECT_EQ(inBoard & rendered.picture.rect(), inBoard) << "the problem runs off the board";
}

TEST(SceneLayout, hintDiagramIsWrittenOnTheHintFramesLightPanel)
{
    const SceneLayer& frame = LayerNamed("Hint.bmp");
    const Rendered& rendered = Layer(frame);
    const QRect inFrame = InLayer(frame, kHintArea.rect);
    EXPECT_EQ(inFrame & rendered.picture.rect(), inFrame) << "the diagram runs off the hint frame";
    ForEachPixel(rendered.picture, inFrame, [&](int x, int y, QRgb pixel) {
        // Blue writing needs a light ground.
        const bool light = !IsKey(rendered, pixel) && qGray(pixel) >= 200;
        EXPECT_TRUE(light) << Where(rendered, x, y).toStdString();
        return light;
    });
}

TEST(SceneLayout, noLayerAboveTheProblemOrTheHintDiagramCoversThem)
{
    for (const WrittenArea& area : {kProblemArea, kHintArea}) {
        for (const SceneLayer& layer : kLayers) {
            if (layer.z <= area.z)
                continue;
            const Rendered& rendered = Layer(layer);
            ForEachPixel(rendered.picture, InLayer(layer, area.rect), [&](int x, int y, QRgb pixel) {
                EXPECT_TRUE(IsKey(rendered, pixel)) << Where(rendered, x, y).toStdString() << " covers the " << area.what;
                return IsKey(rendered, pixel);
            });
        }
    }
}

TEST(SceneLayout, hintFrameBlendsInEveryChannelWhileItFades)
{
    // The fade blends channel by channel and leaves a channel alone where it
    // equals the key's, which would show as a colour cast on the frame.
    const Rendered& rendered = Layer(LayerNamed("Hint.bmp"));
    const QRgb key = rendered.job.key.rgb();
    ForEachPixel(rendered.picture, rendered.picture.rect(), [&](int x, int y, QRgb pixel) {
        if (IsKey(rendered, pixel))
            return true;
        const bool blends = qRed(pixel) != qRed(key) && qGreen(pixel) != qGreen(key) && qBlue(pixel) != qBlue(key);
        EXPECT_TRUE(blends) << Where(rendered, x, y).toStdString();
        return blends;
    });
}

} // namespace
