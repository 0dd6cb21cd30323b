// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UiPictures.h"

#include "common/Elsewhere.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <future>
#include <map>
#include <memory>
#include <tuple>

namespace {

// A picture by its name, size and the desktop's factor.
using PictureKey = std::tuple<std::string, int, int, qreal>;

// Drawn ahead, and being drawn ahead: the window's few fixed pictures. Only
// the window's thread touches these maps.
std::map<PictureKey, QPixmap>& Drawn()
{
    static std::map<PictureKey, QPixmap> drawn;
    return drawn;
}

std::map<PictureKey, std::shared_future<QImage>>& Drawing()
{
    static std::map<PictureKey, std::shared_future<QImage>> drawing;
    return drawing;
}

qreal DesktopRatio()
{
    return qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
}

// Safe on any thread: an image, not a pixmap.
QImage Draw(const QString& name, QSize size, qreal ratio)
{
    QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/ui/%1.svg").arg(name));
    if (svg.isValid()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return picture;
}

} // namespace

QPixmap UiPicture(const char* name, QSize size)
{
    // Drawn at the desktop's real pixels, so a scaled desktop shows it sharp.
    const qreal ratio = DesktopRatio();
    const PictureKey key{name, size.width(), size.height(), ratio};
    const auto drawn = Drawn().find(key);
    if (drawn != Drawn().end())
        return drawn->second;
    const auto drawing = Drawing().find(key);
    if (drawing == Drawing().end())
        return QPixmap::fromImage(Draw(QString::fromLatin1(name), size, ratio));
    QPixmap picture = QPixmap::fromImage(drawing->second.get());
    Drawing().erase(drawing);
    Drawn().emplace(key, picture);
    return picture;
}

void DrawUiPicturesAhead(const std::vector<std::pair<std::string, QSize>>& pictures)
{
    const qreal ratio = DesktopRatio();
    for (const auto& [name, size] : pictures) {
        const PictureKey key{name, size.width(), size.height(), ratio};
        if (Drawn().count(key) != 0 || Drawing().count(key) != 0)
            continue;
        Drawing().emplace(key, StartElsewhere(Draw, QString::fromStdString(name), size, ratio).share());
    }
}
