// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtRender.h"

#include <QPainter>
#include <QSvgRenderer>

// Draws the SVG once on a transparent canvas, then turns each pixel opaque: in a keyed job alpha
// below 128 becomes the key, and all else is blended with the matte. An unreadable source sets the
// error and returns a null image.
QImage RenderArt(const PictureJob& job, QString* error)
{
    QSvgRenderer svg(job.source);
    if (!svg.isValid()) {
        *error = "cannot read " + job.source;
        return {};
    }
    const QSize size = svg.defaultSize() * job.factor;
    QImage drawn(size, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QImage out(size, QImage::Format_RGB32);
    const QRgb matte = job.matte.rgb();
    const QRgb key = job.key.rgb();
    for (int y = 0; y < size.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = from[x];
            const int a = qAlpha(p);
            if (job.keyed && a < 128) {
                to[x] = key;
                continue;
            }
            // Premultiply-free flatten: colour * a + matte * (255 - a).
            auto mix = [a](int c, int m) { return (c * a + m * (255 - a) + 127) / 255; };
            // Adding 127 rounds to nearest: 0 at alpha 200 over matte 100 gives (0 + 5500 + 127) /
            // 255 = 22, not 21.
            QRgb flat = qRgb(mix(qRed(p), qRed(matte)), mix(qGreen(p), qGreen(matte)), mix(qBlue(p), qBlue(matte)));
            // Flips blue's lowest bit, so FF00FF becomes FF00FE.
            if (job.keyed && (flat & 0xffffff) == (key & 0xffffff))
                flat ^= 0x000001; // never the key colour by accident inside the picture
            to[x] = flat;
        }
    }
    if (job.keyed && size.height() > 0 && size.width() > 0)
        out.setPixel(0, size.height() - 1, key);
    return out;
}
