// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SceneGeometry.h"

// Starts from the centred position and lets each control override it. With a screen of 1024 and a
// scene of 800, x starts at 112; a selector ending at 150 moves it to 160. A scene reaching below
// the coin picture's top is raised to end exactly there.
SceneOrigin ComputeSceneOrigin(const WindowGeometry& window, int sceneWidth, int sceneHeight)
{
    SceneOrigin origin;
    origin.x = (window.screenWidth - sceneWidth) / 2;
    origin.y = (window.screenHeight - sceneHeight - window.answerPanel.height) / 2;
    const int whoRight = window.who.left + window.who.width;
    if (whoRight > origin.x)
        origin.x = whoRight + 10;
    if (window.moneyImage.top < origin.y + sceneHeight)
        origin.y = window.moneyImage.top - sceneHeight;
    return origin;
}
