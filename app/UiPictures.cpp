#include "app/UiPictures.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap UiPicture(const char* name, QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/ui/%1.svg").arg(QLatin1String(name)));
    if (svg.isValid()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
    }
    return picture;
}
