// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Rectangles of the main window's controls, in window pixels.
struct ControlRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// What the scene measures of the window once, when it is built: the screen
// and the three controls the scene must keep clear of, in layout units, and
// how many of the screen's real pixels a unit takes.
struct WindowGeometry {
    int screenWidth = 0;
    int screenHeight = 0;
    ControlRect answerPanel;
    ControlRect who;
    ControlRect moneyImage;
    double pixelScale = 1;
};

struct SceneOrigin {
    int x = 0, y = 0;
};

// Centres the scene above the number pad, then moves it right of the player
// selector and up clear of the coin picture.
SceneOrigin ComputeSceneOrigin(const WindowGeometry& window, int sceneWidth, int sceneHeight);
