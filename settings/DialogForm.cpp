// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/DialogForm.h"

#include "platform/ErrorBox.h"

#include <QFont>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

DialogForm::DialogForm(QWidget* parent, const QString& caption, int clientWidth, int clientHeight)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    setFixedSize(clientWidth, clientHeight);
    QFont font("Arial");
    font.setPixelSize(12);
    setFont(font);
}

void DialogForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        Guarded([this] { FormShow(); });
        InstallKeyPreview();
        CentreOnScreen();
    }
    QDialog::setVisible(visible);
}

bool DialogForm::FormKeyDown(int key)
{
    if (key != Qt::Key_Escape)
        return false;
    reject();
    return true;
}

bool DialogForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    bool handled = false;
    Guarded([&] { handled = FormKeyDown(key); });
    if (handled)
        return true;
    // The buttons are not default buttons, yet Enter presses the one that has
    // the focus, as Space does.
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        button->click();
        return true;
    }
    return false;
}

void DialogForm::PlaceFitting(QWidget* control, const QRect& designed)
{
    // Only the width grows: the extra height our fonts ask for is the empty
    // leading of the Chinese fallback font, and the text stays centred in
    // the designed height.
    control->setGeometry(designed.x(), designed.y(), std::max(designed.width(), control->sizeHint().width()),
                         designed.height());
}

void DialogForm::InstallKeyPreview()
{
    // Installing twice keeps a single filter, so every opening may do it.
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void DialogForm::CentreOnScreen()
{
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QDialog::screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}
