// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// Basic.dat as the game state and the engines read it.
#include "FuzzSupport.h"

#include "platform/AppError.h"
#include "settings/SettingsFiles.h"

// Gives the same lines to two readers, the one for the game state and the one for the engines.
// Each may throw AppError only when the file is too short for it. A list of operations that was
// read must hold at least one entry, with every entry 0 or 1.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace SettingsFiles;
    const Lines lines = SplitLines(Bytes(data, size));
    try {
        const GameSwitches game = ReadGameSwitches(lines, 2);
        Expect(!game.algList.empty(), "the game always has an operation");
        for (const int32_t engine : game.algList)
            Expect(engine == 0 || engine == 1, "every operation names an engine");
    } catch (const AppError&) {
        Expect(lines.size() < 3, "only a missing line fails the game state's reading");
    }
    try {
        ReadEngineSwitches(lines);
    } catch (const AppError&) {
        Expect(lines.size() < 4, "only a missing line fails the engines' reading");
    }
    // The short-file failures above are tolerated, so the line may still be absent here.
    if (lines.size() > kAlgLine)
        Expect(AlgEntries(lines[kAlgLine]).size() <= lines[kAlgLine].size(), "no more entries than bytes");
    return 0;
}
