// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The animated characters and their actions, as the animation script names
// them; the same values are the arguments of Play for pictures and voices.
enum CharacterId : uint8_t {
    anButterFly = 0, // moves about the scene by itself
    anOldSheep = 1,
    anWolf = 2,
    anWoolly = 3,    // the end of its reaction ends the reactions of all
};

enum ActionKind : uint8_t {
    akRight = 0, // travelling right
    akLeft = 1,  // travelling left
    akThink = 2, // resting pose between reactions
    akYes = 3,   // reaction to a right answer
    akNo = 4,    // reaction to a wrong answer
};
