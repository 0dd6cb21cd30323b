// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextFile.h"

#include <cstdint>
#include <string>
#include <vector>

// The settings files in Set/ beside the executable. Each file has one spelling
// of its name, used by every reader and writer.
namespace SettingsFiles {

inline constexpr const char* kBasic = "Basic.dat";
inline constexpr const char* kAddItem = "AddItem.Dat";
inline constexpr const char* kAddSet = "AddSet.Dat";
inline constexpr const char* kDecItem = "DecItem.Dat";
inline constexpr const char* kDecSet = "DecSet.Dat";
inline constexpr const char* kMoney = "Money.dat";

// Line indexes of Basic.dat; a line is found by its index, never its key.
inline constexpr size_t kChildrenLine = 0;
inline constexpr size_t kAlgLine = 1;
inline constexpr size_t kHintLine = 2;
inline constexpr size_t kMultiStepLine = 3;

// AppDir + "Set/" + file.
std::string SetPath(const char* file);

// A switch line counts as off when it contains "0" anywhere.
bool SwitchOn(const std::string& line);

// The entries of an Alg line: the text after its first "=", cut at each ",".
// A last entry without its "," (a hand edit) still counts.
std::vector<std::string> AlgEntries(const std::string& line);

// What the game state takes from Basic.dat (lines 0 to 2). Alg entries are
// lenient numbers; those naming no engine below `engineCount` are passed
// over, and a list left empty means addition.
struct GameSwitches {
    int32_t children = 0;
    std::vector<int32_t> algList;
    bool hintEnabled = true;
};
GameSwitches ReadGameSwitches(const Lines& basic, int32_t engineCount);

// What the problem engines take from Basic.dat (lines 2 and 3).
struct EngineSwitches {
    bool hintOn = false;
    bool multiStepOn = false;
};
EngineSwitches ReadEngineSwitches(const Lines& basic);

// What the settings dialog chooses, as Basic.dat stores it.
struct BasicChoices {
    bool girl = false;
    bool addition = true;
    bool subtraction = false;
    bool hint = true;
    bool multiStep = true;
};

// The four lines of Basic.dat for these choices. Hints are written on only
// together with step-by-step answering; with no operation, addition.
Lines BasicLines(const BasicChoices& choices);

} // namespace SettingsFiles
