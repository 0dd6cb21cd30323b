// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// The report's look: a light, calm page for parents, Chinese in Noto Sans CJK.
QFont ReportFont(int pixels, bool bold = false);

inline const QColor kPageColor(0xFA, 0xF6, 0xEC);
inline const QColor kCardColor(0xFF, 0xFF, 0xFF);
inline const QColor kBarColor(0x4D, 0x8B, 0xE0);
inline const QColor kRightColor(0x4C, 0xAF, 0x50);
inline const QColor kWrongColor(0xE0, 0x4F, 0x3F);
inline const QColor kHintColor(0xF2, 0xA9, 0x3B);
inline const QColor kMutedText(0x6B, 0x6B, 0x6B);

// A label that wraps its text, in the report's font.
QLabel* TextLabel(const QString& text, int pixels, bool bold = false, QWidget* parent = nullptr);
// A white card with a title above its body.
QWidget* Card(const QString& title, QWidget* body);
