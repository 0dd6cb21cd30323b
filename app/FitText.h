// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QString;

// `font` at the largest pixel size, from its own down, at which `text` fits
// on one line within `width` pixels (never below 6 pixels).
QFont FontToFit(QFont font, const QString& text, int width);
