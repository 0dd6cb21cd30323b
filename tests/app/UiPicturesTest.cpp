// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UiPictures.h"

#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

// The picture as the window should show it: the drawing over transparency.
QImage Expected(const char* name, QSize size)
{
    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/ui/%1.svg").arg(QLatin1String(name)));
    if (svg.isValid()) {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return expected;
}

} // namespace

// Pictures drawn ahead on another thread are the ones drawn when asked, at
// each size asked for; a missing one is a transparent picture of its size.
TEST(UiPicturesTest, picturesDrawnAheadAreTheOnesDrawnWhenAsked)
{
    DrawUiPicturesAhead({{"hand", QSize(66, 66)}, {"coins", QSize(93, 41)}, {"no_such_picture", QSize(9, 7)}});
    for (const auto& [name, size] : {std::pair{"hand", QSize(66, 66)}, {"coins", QSize(93, 41)},
                                     {"no_such_picture", QSize(9, 7)}, {"hand", QSize(33, 33)}}) {
        const QImage shown = UiPicture(name, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, Expected(name, size)) << name << " " << size.width();
        EXPECT_EQ(UiPicture(name, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), shown);
    }
    EXPECT_NE(Expected("hand", QSize(66, 66)), Expected("no_such_picture", QSize(66, 66)));
}
