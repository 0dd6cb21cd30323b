// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// render_art SOURCE.svg OUTPUT.bmp KEY MATTE [FACTOR]
// KEY is a colour such as #FF00FF, or "none" for an opaque picture; FACTOR
// (a whole number, 1 when left out) multiplies the source's size.
#include "ArtRender.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: render_art SOURCE.svg OUTPUT.bmp KEY MATTE [FACTOR]\n");
        return 2;
    }
    PictureJob job;
    job.source = QString::fromLocal8Bit(argv[1]);
    job.output = QString::fromLocal8Bit(argv[2]);
    job.keyed = QString(argv[3]) != "none";
    if (job.keyed)
        job.key = QColor(QString(argv[3]));
    job.matte = QColor(QString(argv[4]));
    if (argc == 6)
        job.factor = QString(argv[5]).toInt();
    if (job.factor < 1 || job.factor > 4) {
        std::fprintf(stderr, "render_art: FACTOR must be 1 to 4\n");
        return 2;
    }
    QString error;
    const QImage picture = RenderArt(job, &error);
    if (picture.isNull()) {
        std::fprintf(stderr, "render_art: %s\n", qPrintable(error));
        return 1;
    }
    if (!picture.save(job.output, "BMP")) {
        std::fprintf(stderr, "render_art: cannot write %s\n", qPrintable(job.output));
        return 1;
    }
    return 0;
}
