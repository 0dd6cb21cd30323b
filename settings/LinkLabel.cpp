// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LinkLabel.h"

#include <QMouseEvent>

// Passes a mouse release to QLabel first, then emits clicked() only for a left release inside the
// label, since a drag can end outside.
LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
