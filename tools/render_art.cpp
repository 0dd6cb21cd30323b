// render_art SOURCE.svg OUTPUT.bmp KEY MATTE
// KEY is a colour such as #FF00FF, or "none" for an opaque picture.
#include "ArtRender.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: render_art SOURCE.svg OUTPUT.bmp KEY MATTE\n");
        return 2;
    }
    PictureJob job;
    job.source = QString::fromLocal8Bit(argv[1]);
    job.output = QString::fromLocal8Bit(argv[2]);
    job.keyed = QString(argv[3]) != "none";
    if (job.keyed)
        job.key = QColor(QString(argv[3]));
    job.matte = QColor(QString(argv[4]));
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
