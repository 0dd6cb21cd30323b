// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QSize>

#include <string>
#include <utility>
#include <vector>

// One of the window's own pictures (art/ui/<name>.svg), `size` in window
// pixels, drawn at the desktop's full resolution; an empty picture of that
// size when the resource is missing.
QPixmap UiPicture(const char* name, QSize size);

// Starts drawing these pictures on another thread, for UiPicture to give
// whenever asked (they are kept): on a large screen they take a while, and
// the window has its controls to build meanwhile. Call from the window's
// thread.
void DrawUiPicturesAhead(const std::vector<std::pair<std::string, QSize>>& pictures);
