// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// Columns of one arrow; the left arrow is the right one mirrored.
struct ArrowCase {
    const char* resource;
    int shaftX; // inside the shaft
    int tailX;  // the outline at the shaft's far end
    int headX;  // the outline of the head's flat side
    int tipX;   // a column the head covers only near the middle row
};

bool IsRed(QColor c)
{
    return c.alpha() == 255 && c.red() > 180 && c.green() < 80 && c.blue() < 80;
}

bool IsBlack(QColor c)
{
    return c.alpha() == 255 && c.red() < 60 && c.green() < 60 && c.blue() < 60;
}

} // namespace

TEST(ArrowPictures, redArrowWithBlackOutlineOnTransparentGround)
{
    const ArrowCase cases[] = {
        {":/ui/arrow_right.svg", 4, 1, 8, 13},
        {":/ui/arrow_left.svg", 11, 14, 7, 2},
    };
    for (const ArrowCase& arrow : cases) {
        SCOPED_TRACE(arrow.resource);
        const QImage image = QIcon(arrow.resource).pixmap(16, 16).toImage();
        ASSERT_EQ(image.size(), QSize(16, 16));
        for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
            EXPECT_EQ(image.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
        EXPECT_TRUE(IsRed(image.pixelColor(8, 8)));
        EXPECT_TRUE(IsRed(image.pixelColor(arrow.shaftX, 8)));
        EXPECT_TRUE(IsBlack(image.pixelColor(arrow.tailX, 8)));
        EXPECT_TRUE(IsBlack(image.pixelColor(arrow.headX, 3)));
        EXPECT_EQ(image.pixelColor(arrow.shaftX, 3).alpha(), 0); // above the shaft, beside the head
        // The head narrows toward the tip: at the tip's column only the middle rows are covered.
        EXPECT_GT(image.pixelColor(arrow.tipX, 8).alpha(), 0);
        EXPECT_EQ(image.pixelColor(arrow.tipX, 2).alpha(), 0);
    }
}
