// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the game's first painted frame and memory: an empty Qt
// Widgets window, borderless and full screen like the game's, painted in one
// colour so that tools/first_frame sees it appear.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    QPalette sky = window.palette();
    sky.setColor(QPalette::Window, QColor(120, 190, 240));
    window.setPalette(sky);
    window.setAutoFillBackground(true);
    // As the game: the screen is covered even without a window manager.
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
    return app.exec();
}
