// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation/AnimationScript.h"
#include "platform/Bitmap.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// A cell of a test strip, told apart by its colour.
struct Cell {
    int column = -1; // -1: nothing shown
    int row = -1;
    friend bool operator==(Cell, Cell) = default;
};

void PrintTo(Cell cell, std::ostream* out);

// A temporary game folder for animation scripts, with test strips whose
// cells each have a colour of their own and a magenta bottom-left pixel.
class AnimationFixture : public ::testing::Test {
protected:
    void WriteScript(const Lines& lines);
    // A BMP of columns x rows cells of `cellWidth` x `cellHeight` pixels.
    void WriteStrip(const std::string& name, int cellWidth, int cellHeight, int columns, int rows);
    // Reads Pictures/Animation.txt of the temporary folder.
    CharacterList Read() const;
    std::string ScriptPath() const;

    // What a character's layer shows, drawn on a magenta picture of its size.
    static Bitmap ShownPicture(const rAnimation& character);
    // The cell of the strip that a character's layer shows.
    static Cell ShownCell(const rAnimation& character);

    TempAppDir dir;
};
