// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SparseBitmap.h"
#include "support/FilledBitmap.h"
#include "support/SavedCopy.h"
#include "support/TempAppDir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>

namespace {

constexpr Rgb kKey{255, 0, 255};
constexpr Rgb kGround{10, 20, 30};

Bitmap Ground(int w, int h)
{
    return FilledBitmap(w, h, kGround);
}

} // namespace

TEST(SparseBitmap, keepsEveryPixelButTheBlank)
{
    const Bitmap sheet = SampleSheet(kKey);
    const SparseBitmap sparse(sheet, kKey);
    ASSERT_EQ(sparse.Width(), 12);
    ASSERT_EQ(sparse.Height(), 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(sparse.Pixel(x, y), sheet.Pixel(x, y)) << x << ", " << y;
}

// Copying out of the sparse sheet onto a picture gives the picture's own
// pixels where the sheet is blank and the sheet's elsewhere, clipped alike.
TEST(SparseBitmap, copiesLikeTheWholePictureLeavingTheBlankOut)
{
    const Bitmap sheet = SampleSheet(kKey);
    const SparseBitmap sparse(sheet, kKey);
    const struct {
        int dx, dy, sx, sy, w, h;
    } cases[] = {
        {0, 0, 0, 0, 12, 7},     // all of it
        {1, 2, 4, 1, 4, 5},      // one cell
        {-2, -1, 0, 0, 12, 7},   // hanging off the target's top left
        {5, 4, 6, 2, 12, 7},     // off the bottom right of both
        {0, 0, -3, -2, 6, 6},    // starting before the sheet
        {0, 0, 12, 0, 4, 4},     // beside the sheet: nothing
        {0, 0, 2, 2, -4, 3},     // a negative size: nothing
        {0, 0, INT_MAX - 2, 0, 100, 3}, // far off, without overflowing
    };
    for (const auto& c : cases) {
        Bitmap whole = Ground(10, 6);
        Bitmap cut = Ground(10, 6);
        // The whole picture's copy, with the key colour left out by hand.
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const long sx = long(c.sx) + x, sy = long(c.sy) + y;
                const int tx = c.dx + x, ty = c.dy + y;
                if (sx < 0 || sy < 0 || sx >= 12 || sy >= 7 || tx < 0 || ty < 0 || tx >= 10 || ty >= 6)
                    continue;
                if (sheet.Pixel(int(sx), int(sy)) != kKey)
                    whole.SetPixel(tx, ty, sheet.Pixel(int(sx), int(sy)));
            }
        sparse.CopyRectTo(cut, c.dx, c.dy, c.sx, c.sy, c.w, c.h);
        EXPECT_TRUE(cut.SamePixels(whole)) << c.dx << " " << c.dy << " " << c.sx << " " << c.sy;
    }
}

// The bounds of a part are the smallest rectangle holding every pixel a copy
// of that part would change.
TEST(SparseBitmap, boundsHoldEveryStoredPixelOfThePartAndNoMore)
{
    const Bitmap sheet = SampleSheet(kKey);
    const SparseBitmap sparse(sheet, kKey);
    const PixelRect areas[] = {
        {0, 0, 12, 7},        // all of it
        {4, 1, 4, 5},         // one cell
        {-3, -2, 6, 6},       // starting before the sheet
        {9, 4, 12, 7},        // reaching past it
        {0, 3, 12, 1},        // the empty row: nothing
        {12, 0, 4, 4},        // beside the sheet: nothing
        {2, 2, -4, 3},        // a negative size: nothing
        {INT_MAX - 2, 0, 100, 3}, // far off, without overflowing
    };
    for (const PixelRect& area : areas) {
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 12; ++x) {
                const bool inArea = x >= area.left && x - area.left < area.width && y >= area.top
                                    && y - area.top < area.height;
                if (inArea && sheet.Pixel(x, y) != kKey) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x + 1);
                    bottom = std::max(bottom, y + 1);
                }
            }
        const PixelRect expected = left > right ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
        const PixelRect bounds = sparse.Bounds(area);
        EXPECT_TRUE(bounds == expected) << area.left << " " << area.top << " " << area.width << " " << area.height
                                        << ": " << bounds.left << " " << bounds.top << " " << bounds.width << " "
                                        << bounds.height;
    }
}

// A sheet kept for the next start reads back as it was written; a file that
// is damaged, or of another picture, is refused, never drawn from.
TEST(SparseBitmap, aKeptSheetReadsBackAsItWasAndADamagedOneIsRefused)
{
    TempAppDir dir;
    const std::string path = dir.File("cache", "sheet.runs");
    QDir().mkpath(QString::fromStdString(dir.File("cache", "")));
    const SparseBitmap sparse(SampleSheet(kKey), kKey);
    WriteSavedCopy(sparse, path);
    std::optional<SparseBitmap> kept = SparseBitmap::LoadKept(path, 12, 7, kKey);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Blank(), kKey);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(kept->Pixel(x, y), sparse.Pixel(x, y)) << x << ", " << y;
    EXPECT_TRUE(SparseBitmap::LoadKept(path, 12, 7, std::nullopt)); // whatever its blank
    EXPECT_FALSE(SparseBitmap::LoadKept(path, 11, 7, kKey));
    EXPECT_FALSE(SparseBitmap::LoadKept(path, 12, 8, kKey));
    EXPECT_FALSE(SparseBitmap::LoadKept(path, 12, 7, kGround));
    kept.reset();

    // The header is 32 bytes, the rows' 8 (first run, first pixel) follow,
    // then the runs' 8 (first column, length).
    constexpr int kRuns = 32 + 8 * 8;
    const auto setWord = [](QByteArray& bytes, int at, int32_t value) {
        std::memcpy(bytes.data() + at, &value, sizeof value);
    };
    const struct {
        const char* what;
        std::function<void(QByteArray&)> damage;
    } damages[] = {
        {"cut short", [](QByteArray& b) { b.chop(4); }},
        {"longer", [](QByteArray& b) { b.append(4, '\0'); }},
        {"another kind of file", [](QByteArray& b) { b[0] = 'X'; }},
        {"a run past the right edge", [&](QByteArray& b) { setWord(b, kRuns, 11); }},
        {"a run of no pixels", [&](QByteArray& b) { setWord(b, kRuns + 4, 0); }},
        {"a run starting left of the picture", [&](QByteArray& b) { setWord(b, kRuns, -1); }},
        {"rows that do not share out the pixels", [&](QByteArray& b) { setWord(b, 32 + 8 + 4, 1000); }},
        {"rows that do not share out the runs", [&](QByteArray& b) { setWord(b, 32 + 8, 1000); }},
    };
    for (const auto& d : damages) {
        WriteSavedCopy(sparse, path, d.damage);
        EXPECT_FALSE(SparseBitmap::LoadKept(path, 12, 7, kKey)) << d.what;
    }
    EXPECT_FALSE(SparseBitmap::LoadKept(dir.File("cache", "none.runs"), 12, 7, kKey));
}
