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
    ArtSpec spec;
    spec.source = QString::fromLocal8Bit(argv[1]);
    spec.output = QString::fromLocal8Bit(argv[2]);
    spec.keyed = QString(argv[3]) != "none";
    if (spec.keyed)
        spec.key = QColor(QString(argv[3]));
    spec.matte = QColor(QString(argv[4]));
    QString error;
    const QImage picture = RenderArt(spec, &error);
    if (picture.isNull()) {
        std::fprintf(stderr, "render_art: %s\n", qPrintable(error));
        return 1;
    }
    if (!picture.save(spec.output, "BMP")) {
        std::fprintf(stderr, "render_art: cannot write %s\n", qPrintable(spec.output));
        return 1;
    }
    return 0;
}
