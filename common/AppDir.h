// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Where the data is, followed by "/": the folder holding Set/, the settings
// and the players' coins that the game writes. Set once at program start,
// before any window exists; tests set their own.
const std::string& AppDir();
// Sets AppDir, and the shipped folder to the same place (the game run from
// its build folder, and tests).
void SetAppDir(const std::string& folder);

// Where the read-only data that comes with the game is, followed by "/":
// Pictures/, Sound/ and help/. The same as AppDir unless the game is installed.
const std::string& ShippedDir();
void SetShippedDir(const std::string& folder);

// The path of a data file, for example DataPath("Set", "Basic.dat"):
// AppDir for Set/, the shipped folder for every other folder.
std::string DataPath(const std::string& folder, const std::string& file);
