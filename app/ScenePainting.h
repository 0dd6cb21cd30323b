// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

class QPainter;
class QRegion;
class TMainClass;

// Draws the scene's parts within `region` (the painted widget's coordinates)
// with the scene's top-left corner at `origin` (the widget's device pixels).
// Where the painter paints into a 32-bit image pixel for pixel, as a
// window's back store, the scene is composed straight into it; anywhere else
// (a grab into a pixmap) each part goes through a picture of its own.
void PaintScene(QPainter& painter, const QRegion& region, TMainClass& scene, QPoint origin);
