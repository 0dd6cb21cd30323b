// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every window of the game shares, set once after the QApplication is
// made: Qt's own words in Chinese. The game sets no application display
// name, because the window system appends it to every window title
// ("设置 — 算术乐园"); each window says its own title.
// False when Qt's Chinese translations are not installed: Qt's own buttons
// then stay in English, and nothing else changes.
bool SetUpApplication();

// The game's icon on every window. It is drawn from its SVG at several sizes
// when given, so the main window gives it once its first frame is up.
void ShowApplicationIcon();
