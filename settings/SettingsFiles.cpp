// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFiles.h"

#include "common/AppDir.h"
#include "platform/Numbers.h"

namespace SettingsFiles {

// Translates between the lines of Basic.dat and typed switches. The two readers find each line by
// its index and BasicLines writes the lines in that same order, so a change to the order must be
// made on both sides.
std::string SetPath(const char* file)
{
    return DataPath("Set", file);
}

// An empty line holds no "0" and so counts as on.
bool SwitchOn(const std::string& line)
{
    return line.find('0') == std::string::npos;
}

std::vector<std::string> AlgEntries(const std::string& line)
{
    const size_t equals = line.find('=');
    std::string rest = equals == std::string::npos ? line : line.substr(equals + 1);
    std::vector<std::string> entries;
    // "0,1," gives "0" and "1": the last comma leaves `rest` empty, which ends the loop without an
    // empty entry.
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        if (comma == std::string::npos) {
            entries.push_back(rest);
            break;
        }
        entries.push_back(rest.substr(0, comma));
        rest.erase(0, comma + 1);
    }
    return entries;
}

GameSwitches ReadGameSwitches(const Lines& basic, int32_t engineCount)
{
    GameSwitches switches;
    switches.children = SwitchOn(LineAt(basic, kChildrenLine)) ? 1 : 0;
    for (const std::string& entry : AlgEntries(LineAt(basic, kAlgLine))) {
        const int32_t engine = LenientInt(entry);
        if (engine >= 0 && engine < engineCount)
            switches.algList.push_back(engine);
    }
    if (switches.algList.empty())
        switches.algList.push_back(0);
    switches.hintEnabled = SwitchOn(LineAt(basic, kHintLine));
    return switches;
}

EngineSwitches ReadEngineSwitches(const Lines& basic)
{
    return {SwitchOn(LineAt(basic, kHintLine)), SwitchOn(LineAt(basic, kMultiStepLine))};
}

Lines BasicLines(const BasicChoices& choices)
{
    std::string alg = "Alg=";
    if (choices.addition)
        alg += "0,";
    if (choices.subtraction)
        alg += "1,";
    // Still the bare key, so neither operation was added.
    if (alg == "Alg=")
        alg = "Alg=0,";
    // The order must match the line indexes kChildrenLine to kMultiStepLine.
    return {
        choices.girl ? "Children=1" : "Children=0",
        alg,
        choices.hint && choices.multiStep ? "Hint=1" : "Hint=0",
        choices.multiStep ? "MultiStep=1" : "MultiStep=0",
    };
}

} // namespace SettingsFiles
