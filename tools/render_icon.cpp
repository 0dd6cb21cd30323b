// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// render_icon SOURCE.svg OUTPUT.png SIZE
// Renders the application icon as a square PNG with transparency, for menus.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Stretches the SVG over a square transparent image and saves it, returning 2 for a wrong argument
// count and 1 when drawing cannot start or the file cannot be written.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon SOURCE.svg OUTPUT.png SIZE\n");
        return 2;
    }
    // toInt gives 0 for text that is no whole number, which the size check below rejects.
    const int size = QString(argv[3]).toInt();
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid() || size <= 0) {
        std::fprintf(stderr, "render_icon: cannot render %s at %s\n", argv[1], argv[3]);
        return 1;
    }
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    renderer.render(&painter, QRectF(0, 0, size, size));
    // The painter must finish before the image is saved.
    painter.end();
    const QString output = QString::fromLocal8Bit(argv[2]);
    // Saving does not create missing folders.
    QDir().mkpath(QFileInfo(output).path());
    if (!icon.save(output, "PNG")) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
