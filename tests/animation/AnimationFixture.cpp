// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationFixture.h"

#include <QImage>
#include <QString>

#include <ostream>

namespace {

// Paints test strips whose cells carry their position in their colour, then draws a character's
// layer and reads the position back. WriteStrip and ShownCell are the two ends of this, joined by
// CellColour, so the step and the offset of 10 must agree in both.
constexpr int kColourStep = 20;

QRgb CellColour(int column, int row)
{
    // Column 2, row 1 becomes red 50, green 30, and (50 - 10) / 20 gives 2 again. Indexes have to
    // stay within 0 to 12, as 13 would need 270.
    return qRgb(10 + column * kColourStep, 10 + row * kColourStep, 77);
}

} // namespace

void PrintTo(Cell cell, std::ostream* out)
{
    *out << "cell(column " << cell.column << ", row " << cell.row << ")";
}

void AnimationFixture::WriteScript(const Lines& lines)
{
    dir.WriteLines("Pictures", "Animation.txt", lines);
}

void AnimationFixture::WriteStrip(const std::string& name, int cellWidth, int cellHeight, int columns, int rows)
{
    QImage strip(cellWidth * columns, cellHeight * rows, QImage::Format_RGB32);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            for (int y = 0; y < cellHeight; ++y)
                for (int x = 0; x < cellWidth; ++x)
                    strip.setPixel(column * cellWidth + x, row * cellHeight + y, CellColour(column, row));
            strip.setPixel(column * cellWidth, row * cellHeight + cellHeight - 1, qRgb(255, 0, 255));
        }
    }
    ASSERT_TRUE(strip.save(QString::fromStdString(dir.File("Pictures", name)), "BMP"));
}

CharacterList AnimationFixture::Read() const
{
    return ReadAnimationScript(ScriptPath());
}

std::string AnimationFixture::ScriptPath() const
{
    return dir.File("Pictures", "Animation.txt");
}

Bitmap AnimationFixture::ShownPicture(const rAnimation& character)
{
    Bitmap picture(ShownWidth(character.Layer), ShownHeight(character.Layer));
    // Pixels the layer leaves undrawn stay magenta, which ShownCell takes as nothing shown.
    picture.SetBrushColor(Rgb{255, 0, 255});
    picture.FillRect(0, 0, picture.Width(), picture.Height());
    DrawShown(picture, character.Layer, 0, 0, PixelRect{0, 0, picture.Width(), picture.Height()});
    return picture;
}

Cell AnimationFixture::ShownCell(const rAnimation& character)
{
    const Bitmap frame = ShownPicture(character);
    // The top right corner avoids the magenta pixel at each cell's bottom left.
    const Rgb p = frame.Pixel(frame.Width() - 1, 0);
    if (p == Rgb{255, 0, 255})
        return {};
    return {(p.r - 10) / kColourStep, (p.g - 10) / kColourStep};
}
