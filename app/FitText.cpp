// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FitText.h"

#include <QFontMetrics>
#include <QString>

// Tries each size down to 7 and returns 6 unmeasured; a font sized in points reports pixel size
// -1, so it gets 6 at once.
QFont FontToFit(QFont font, const QString& text, int width)
{
    constexpr int kSmallest = 6;
    for (int pixels = font.pixelSize(); pixels > kSmallest; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            return font;
    }
    font.setPixelSize(kSmallest);
    return font;
}
