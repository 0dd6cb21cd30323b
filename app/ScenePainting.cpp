// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScenePainting.h"

#include "platform/Bitmap.h"
#include "scene/TMainClass.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <cmath>

namespace {

// The image the painter writes to, when its pixels can take the scene's as
// they are and the painter only scales and moves by whole device pixels.
QImage* DirectTarget(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    const QTransform toDevice = painter.deviceTransform();
    const auto whole = [](qreal v) { return std::abs(v - std::round(v)) < 1e-9; };
    if (toDevice.type() > QTransform::TxScale || !whole(toDevice.dx()) || !whole(toDevice.dy()))
        return nullptr;
    return image;
}

} // namespace

void PaintScene(QPainter& painter, const QRegion& region, TMainClass& scene, QPoint origin)
{
    const QTransform toDevice = painter.deviceTransform();
    const QRect sceneRect(0, 0, scene.SceneWidth(), scene.SceneHeight());
    QImage* image = DirectTarget(painter);
    // Where the widget's device pixels start in the image.
    const QPoint shift(qRound(toDevice.dx()), qRound(toDevice.dy()));
    for (const QRect& rect : region) {
        // In the widget's device pixels, then in the scene's.
        const QRect device = QRectF(rect.x() * toDevice.m11(), rect.y() * toDevice.m22(),
                                    rect.width() * toDevice.m11(), rect.height() * toDevice.m22())
                                 .toAlignedRect();
        const QRect part = device.translated(-origin) & sceneRect;
        if (part.isEmpty())
            continue;
        const PixelRect area{part.x(), part.y(), part.width(), part.height()};
        if (image != nullptr) {
            Bitmap target = Bitmap::Over(image->bits(), image->width(), image->height(), image->bytesPerLine());
            scene.DrawScene(target, area, origin.x() + shift.x(), origin.y() + shift.y());
            continue;
        }
        Bitmap picture(area.width, area.height);
        scene.DrawScene(picture, area, -area.left, -area.top);
        painter.save();
        painter.setWorldTransform(QTransform::fromScale(1 / toDevice.m11(), 1 / toDevice.m22()));
        picture.PaintOn(painter, origin.x() + area.left, origin.y() + area.top);
        painter.restore();
    }
}
