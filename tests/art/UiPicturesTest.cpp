// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

// Checks the SVG pictures in two places: as source files under the source tree and as resources
// built into the program. One table of names and sizes drives the first two tests, so an entry
// added there is looked for in both. The last test goes by the folder's listing instead, so it
// also reaches files that the table does not name.
const QString kUiFolder = QStringLiteral(SUANSHU_SOURCE_DIR "/art/ui");

struct UiPicture {
    const char* name;
    QSize size;
};

// The windows' own pictures and the sizes their controls show them at.
const UiPicture kUiPictures[] = {
    {"player_boy", {135, 160}},  {"player_girl", {135, 160}}, {"player_small_boy", {135, 160}},
    {"player_man", {135, 160}},  {"player_sister", {135, 160}}, {"hand", {66, 66}},
    {"eraser", {66, 66}},        {"coins", {219, 163}},       {"promo", {120, 397}},
    {"exit", {16, 16}},          {"settings", {16, 16}},      {"about", {16, 16}},        {"report", {16, 16}},
    {"app_icon", {64, 64}},      {"arrow_left", {16, 16}},    {"arrow_right", {16, 16}},
};

int DrawnPixels(QSvgRenderer& svg)
{
    QImage drawn(svg.defaultSize(), QImage::Format_ARGB32);
    // A new QImage starts with undefined pixels; without this fill, leftover alpha could be
    // counted as drawn.
    drawn.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read below.
        QPainter painter(&drawn);
        svg.render(&painter);
    }
    int count = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            count += qAlpha(drawn.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

TEST(UiPictures, eachSourceLoadsAtTheSizeItsControlShows)
{
    for (const UiPicture& picture : kUiPictures) {
        SCOPED_TRACE(picture.name);
        QSvgRenderer svg(kUiFolder + "/" + picture.name + ".svg");
        ASSERT_TRUE(svg.isValid());
        EXPECT_EQ(svg.defaultSize(), picture.size);
        // An SVG can parse and have the right size yet paint nothing, so at least one pixel must
        // show.
        EXPECT_GT(DrawnPixels(svg), 0);
    }
}

TEST(UiPictures, eachIsBuiltIntoTheWindowsResources)
{
    for (const UiPicture& picture : kUiPictures) {
        QSvgRenderer svg(QStringLiteral(":/ui/%1.svg").arg(picture.name));
        EXPECT_TRUE(svg.isValid()) << picture.name;
        EXPECT_EQ(svg.defaultSize(), picture.size) << picture.name;
    }
}

TEST(UiPictures, everySourceInTheFolderIsValidSvg)
{
    const QStringList files = QDir(kUiFolder).entryList({"*.svg"}, QDir::Files);
    // With an empty or missing folder the loop would run zero times and the test would pass.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        QSvgRenderer svg(kUiFolder + "/" + file);
        EXPECT_TRUE(svg.isValid()) << file.toStdString();
        EXPECT_FALSE(svg.defaultSize().isEmpty()) << file.toStdString();
    }
}

} // namespace
