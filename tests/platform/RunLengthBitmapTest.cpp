// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RunLengthBitmap.h"
#include "support/FilledBitmap.h"
#include "support/SavedCopy.h"
#include "support/TempAppDir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>

namespace {

// 16 x 9 scenery: a sky of two bands, a sun, grass with a few stalks, and a
// last column of its own colour so runs end at the right edge too.
Bitmap Scenery()
{
    Bitmap picture(16, 9);
    const auto fill = [&](Rgb colour, int left, int top, int right, int bottom) {
        picture.SetBrushColor(colour);
        picture.FillRect(left, top, right, bottom);
    };
    fill({120, 180, 250}, 0, 0, 16, 3);
    fill({150, 200, 250}, 0, 3, 16, 5);
    fill({250, 220, 40}, 10, 1, 13, 4);
    fill({40, 160, 60}, 0, 5, 16, 9);
    for (int x = 1; x < 16; x += 4)
        picture.SetPixel(x, 6, {20, 100, 30});
    fill({90, 60, 30}, 15, 0, 16, 9);
    return picture;
}

// Every pixel differs from its neighbour: as a photograph would.
Bitmap Noise()
{
    Bitmap picture(16, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 16; ++x)
            picture.SetPixel(x, y, Rgb{uint8_t(x * 16), uint8_t(y * 28), uint8_t((x + y) % 2 * 200)});
    return picture;
}

Bitmap Target()
{
    return FilledBitmap(12, 7, {1, 2, 3});
}

} // namespace

// Whether kept as runs or as pixels, copying out of it gives what copying
// out of the picture itself gives, clipped alike.
TEST(RunLengthBitmap, copiesLikeThePictureItKeeps)
{
    const struct {
        const char* name;
        Bitmap picture;
        bool asRuns;
    } pictures[] = {{"scenery", Scenery(), true}, {"noise", Noise(), false}};
    const struct {
        int dx, dy, sx, sy, w, h;
    } cases[] = {
        {0, 0, 0, 0, 16, 9},           // all of it, cut by the target
        {2, 1, 9, 0, 5, 5},            // around the sun
        {0, 0, 14, 2, 2, 7},           // the last columns
        {-3, -2, 0, 0, 16, 9},         // hanging off the target's top left
        {4, 3, -2, -1, 6, 6},          // starting before the picture
        {0, 0, 16, 0, 4, 4},           // beside the picture: nothing
        {0, 0, 2, 2, -4, 3},           // a negative size: nothing
        {0, 0, INT_MAX - 2, 0, 100, 3}, // far off, without overflowing
        {INT_MIN + 1, 0, 0, 0, 16, 9}, // far off the other way
    };
    for (const auto& p : pictures) {
        const RunLengthBitmap runs{Bitmap(p.picture)};
        EXPECT_EQ(runs.KeptAsRuns(), p.asRuns) << p.name;
        EXPECT_EQ(runs.Width(), 16);
        EXPECT_EQ(runs.Height(), 9);
        for (const auto& c : cases) {
            Bitmap expected = Target();
            expected.CopyRect(c.dx, c.dy, p.picture, c.sx, c.sy, c.w, c.h);
            Bitmap copied = Target();
            runs.CopyRectTo(copied, c.dx, c.dy, c.sx, c.sy, c.w, c.h);
            EXPECT_TRUE(copied.SamePixels(expected)) << p.name << ": " << c.dx << " " << c.dy << " " << c.sx << " " << c.sy;
        }
    }
}

// Kept for the next start, either form reads back as it was written; a file
// that is damaged, or of another picture, is refused, never drawn from.
TEST(RunLengthBitmap, aKeptPictureReadsBackAsItWasAndADamagedOneIsRefused)
{
    TempAppDir dir;
    QDir().mkpath(QString::fromStdString(dir.File("cache", "")));
    const std::string path = dir.File("cache", "back.rle");
    const auto whole = [](const RunLengthBitmap& picture) {
        Bitmap copy = FilledBitmap(16, 9, {1, 2, 3});
        picture.CopyRectTo(copy, 0, 0, 0, 0, 16, 9);
        return copy;
    };
    for (const Bitmap& source : {Scenery(), Noise()}) {
        const RunLengthBitmap picture(source);
        WriteSavedCopy(picture, path);
        const std::optional<RunLengthBitmap> kept = RunLengthBitmap::LoadKept(path, 16, 9);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->KeptAsRuns(), picture.KeptAsRuns());
        EXPECT_TRUE(whole(*kept).SamePixels(source));
        EXPECT_FALSE(RunLengthBitmap::LoadKept(path, 15, 9));
        EXPECT_FALSE(RunLengthBitmap::LoadKept(path, 16, 8));
    }

    // The header is 24 bytes; the scenery's ten rows' starts (four bytes
    // each) follow, then the runs' ends (two bytes each). Its top row is two
    // runs, ending at 15 and 16.
    const RunLengthBitmap scenery(Scenery());
    ASSERT_TRUE(scenery.KeptAsRuns());
    constexpr int kStarts = 24;
    constexpr int kEnds = kStarts + 10 * 4;
    const auto setStart = [](QByteArray& bytes, int row, uint32_t start) {
        std::memcpy(bytes.data() + kStarts + 4 * row, &start, sizeof start);
    };
    const auto setEnd = [](QByteArray& bytes, int run, uint16_t end) {
        std::memcpy(bytes.data() + kEnds + 2 * run, &end, sizeof end);
    };
    const struct {
        const char* what;
        std::function<void(QByteArray&)> damage;
    } damages[] = {
        {"cut short", [](QByteArray& b) { b.chop(4); }},
        {"another kind of file", [](QByteArray& b) { b[0] = 'X'; }},
        {"a run past the right edge", [&](QByteArray& b) { setEnd(b, 1, 17); }},
        {"a run ending before the one before it", [&](QByteArray& b) { setEnd(b, 1, 0); }},
        {"a row that stops short of the right edge", [&](QByteArray& b) { setStart(b, 1, 1); }},
        {"a row of no runs", [&](QByteArray& b) { setStart(b, 1, 0); }},
        {"rows that do not share out the runs", [&](QByteArray& b) { setStart(b, 1, 1000); }},
    };
    for (const auto& d : damages) {
        WriteSavedCopy(scenery, path, d.damage);
        EXPECT_FALSE(RunLengthBitmap::LoadKept(path, 16, 9)) << d.what;
    }
}
