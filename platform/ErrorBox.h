// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <functional>
#include <string>

// The application title, the caption of every error box.
inline constexpr const char* kAppTitle = "算术乐园";

// The message as the error box shows it: a full stop is added when its last
// character sorts after "." (as letters, digits and Chinese text do).
std::string WithFullStop(const std::string& message);

// Shows the error box: the message with the full stop rule, the application
// title as caption, an error icon and OK. Modal; returns when it is closed.
void ShowErrorBox(const std::string& message);

class QWidget;

// The main window, which every error box belongs to unless a dialog is open,
// so a box never opens behind the full-screen window.
void SetErrorBoxParent(QWidget* window);

// Tests route error boxes here instead of showing them; an empty function
// restores the real box.
void SetErrorBoxSinkForTest(std::function<void(const std::string&)> sink);

// Runs an event handler; an error that escapes it is shown in the error box
// and never reaches the event loop.
template <typename Handler>
void Guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(error.what());
    } catch (...) {
        ShowErrorBox("Unknown error");
    }
}
