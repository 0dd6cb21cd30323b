// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QSize>

// One of the window's own pictures (art/ui/<name>.svg), `size` in window
// pixels, drawn at the desktop's full resolution; an empty picture of that
// size when the resource is missing.
QPixmap UiPicture(const char* name, QSize size);
