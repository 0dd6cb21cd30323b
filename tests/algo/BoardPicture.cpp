// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardPicture.h"

#include <algorithm>

// Builds a reference picture on a grey ground with the same Bitmap drawing calls a board can use,
// then compares it with the real one pixel by pixel. The typeface is set once here and Text relies
// on it, while size and colours are set again at each mark, so one mark's style does not leak into
// the next.
ExpectedPicture::ExpectedPicture(int width, int height) : picture_(width, height)
{
    picture_.SetBrushColor(kGrey);
    picture_.FillRect(0, 0, width, height);
    picture_.SetFontName("Comic Sans MS");
}

ExpectedPicture& ExpectedPicture::Text(int x, int y, const std::string& utf8, int points, Rgb colour)
{
    picture_.SetFontSize(points);
    picture_.SetFontColor(colour);
    picture_.TextOut(x, y, utf8);
    return *this;
}

ExpectedPicture& ExpectedPicture::Line(const std::vector<Point>& points, Rgb colour)
{
    picture_.SetPenColor(colour);
    picture_.SetPenWidth(2);
    picture_.Polyline(points);
    return *this;
}

::testing::AssertionResult SamePicture(const Bitmap& actual, const ExpectedPicture& expected)
{
    const Bitmap& want = expected.Picture();
    // Equal sizes are settled first, so the loops below can read both pictures at the same
    // coordinates.
    if (actual.Width() != want.Width() || actual.Height() != want.Height())
        return ::testing::AssertionFailure() << "sizes differ";
    int differing = 0;
    std::string first;
    for (int y = 0; y < want.Height(); ++y)
        for (int x = 0; x < want.Width(); ++x) {
            const Rgb a = actual.Pixel(x, y);
            const Rgb w = want.Pixel(x, y);
            if (a == w)
                continue;
            // Only the first difference is described. The scan goes row by row, so that is the
            // topmost one, and the leftmost in its row.
            if (differing++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + std::to_string(a.r) + ","
                        + std::to_string(a.g) + "," + std::to_string(a.b) + " instead of " + std::to_string(w.r)
                        + "," + std::to_string(w.g) + "," + std::to_string(w.b);
        }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ, first " << first;
}

int CountColour(const Bitmap& picture, int left, int top, int right, int bottom, Rgb colour)
{
    int count = 0;
    // The window is clipped to the picture, so one that lies partly outside counts what is inside,
    // and an empty one gives 0.
    for (int y = std::max(top, 0); y < std::min(bottom, picture.Height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, picture.Width()); ++x)
            count += picture.Pixel(x, y) == colour ? 1 : 0;
    return count;
}
