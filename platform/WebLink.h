// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// Asks the system to open a web address (or a file:// page) in the user's browser. The outcome
// is not examined: nothing is reported when no browser answers.
void OpenWebAddress(const std::string& address);

// Tests record the addresses here instead of opening them; an empty
// function restores the real behaviour.
void SetWebOpenerForTest(std::function<void(const std::string&)> opener);
