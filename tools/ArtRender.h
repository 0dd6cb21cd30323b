// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Turns an SVG source into a scene picture. Where the drawing covers at least
// half a pixel it is flattened over `matte` (a colour that suits where the
// picture stands), elsewhere the pixel becomes `key`, the colour the scene
// leaves out; the bottom-left pixel always holds `key`. Without a key the
// picture is opaque, flattened over `matte`.
struct PictureJob {
    QString source;
    QString output;
    bool keyed = true;
    QColor key{255, 0, 255};
    QColor matte{255, 255, 255};
    int factor = 1; // pixels to a unit of the source's own size
};

QImage RenderArt(const PictureJob& job, QString* error);
