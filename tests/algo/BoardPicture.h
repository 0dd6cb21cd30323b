// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline constexpr Rgb kGrey{100, 100, 100};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// The picture a board should show, described mark by mark on board grey.
class ExpectedPicture {
public:
    ExpectedPicture(int width, int height);

    // Text in "Comic Sans MS", its top-left corner at (x, y).
    ExpectedPicture& Text(int x, int y, const std::string& utf8, int points, Rgb colour);
    // A line of pen width 2 through the points.
    ExpectedPicture& Line(const std::vector<Point>& points, Rgb colour);

    const Bitmap& Picture() const { return picture_; }

private:
    Bitmap picture_;
};

// Passes when both pictures have the same pixels; otherwise says how many
// differ and where the first one is.
::testing::AssertionResult SamePicture(const Bitmap& actual, const ExpectedPicture& expected);

// Pixels of `colour` in [left, right) x [top, bottom).
int CountColour(const Bitmap& picture, int left, int top, int right, int bottom, Rgb colour);
