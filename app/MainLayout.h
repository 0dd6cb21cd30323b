// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene/SceneGeometry.h"

// Where the main window's placed controls go on a screen of the given size.
// The coin label's width is that of its text at the moment of layout.
struct MainLayout {
    ControlRect who;
    ControlRect answerPanel;
    ControlRect exitButton;     // SpeedButton0
    ControlRect settingsButton; // SpeedButton1
    ControlRect aboutButton;    // SpeedButton2
    ControlRect reportButton;   // SpeedButton3, the parents' report
    ControlRect moneyImage;
    ControlRect moneyLabel1;    // only left and top are placed
    ControlRect moneyLabel2;
    ControlRect hintButton;
};

// Design sizes of the placed controls.
inline constexpr ControlRect kWhoSize{0, 0, 129, 195};
inline constexpr int kWhoFontPixels = 29; // the player's caption at its largest
inline constexpr int kWhoTextMargin = 3;  // kept clear at either side of it
inline constexpr ControlRect kAnswerPanelSize{0, 0, 665, 105};
inline constexpr ControlRect kCommandButtonSize{0, 0, 57, 22};
inline constexpr ControlRect kMoneyImageSize{0, 0, 219, 163};
inline constexpr ControlRect kHintButtonSize{0, 0, 129, 401};

MainLayout ComputeMainLayout(int screenWidth, int screenHeight, int moneyLabel1Width);

// The screen the layout was made for.
inline constexpr int kDesignScreenWidth = 1024;
inline constexpr int kDesignScreenHeight = 768;

// Window pixels to a layout unit on a screen of the given size (in the
// desktop's own pixels): the larger screen's pixels make the layout as
// large as fits, never smaller than designed.
double ChooseFillFactor(int screenWidth, int screenHeight);
