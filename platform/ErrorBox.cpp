// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace {

// Shows an error message in a modal box, or hands it to the sink when one is set; both get the
// text after the full stop rule. The sink and parent window are function-local statics shared by
// all calls.
std::function<void(const std::string&)>& Sink()
{
    static std::function<void(const std::string&)> sink;
    return sink;
}

QPointer<QWidget>& Parent()
{
    static QPointer<QWidget> parent;
    return parent;
}

QWidget* BoxParent()
{
    if (QWidget* dialog = QApplication::activeModalWidget())
        return dialog;
    // The QPointer turns null when its window is destroyed, so the active window takes over.
    if (Parent())
        return Parent();
    return QApplication::activeWindow();
}

} // namespace

std::string WithFullStop(const std::string& message)
{
    const QString text = QString::fromStdString(message);
    // "Done" gains a full stop; "Done." and "Done!" stay, since neither last character sorts after
    // ".".
    if (!text.isEmpty() && text.back() > QChar('.'))
        return message + ".";
    return message;
}

void ShowErrorBox(const std::string& message)
{
    const std::string shown = WithFullStop(message);
    if (Sink()) {
        Sink()(shown);
        return;
    }
    QMessageBox::critical(BoxParent(), QString::fromUtf8(kAppTitle), QString::fromStdString(shown),
                          QMessageBox::Ok);
}

void SetErrorBoxParent(QWidget* window)
{
    Parent() = window;
}

void SetErrorBoxSinkForTest(std::function<void(const std::string&)> sink)
{
    Sink() = std::move(sink);
}
