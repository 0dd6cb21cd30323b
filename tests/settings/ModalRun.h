// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

// The result RunModal gives when `whileOpen` left the dialog open.
inline constexpr int kLeftOpen = 99;

// Opens the dialog with exec(), as the main window does, and runs `whileOpen`
// inside its event loop once it is shown. A dialog still open afterwards is
// closed with kLeftOpen.
int RunModal(QDialog& dialog, const std::function<void()>& whileOpen);
