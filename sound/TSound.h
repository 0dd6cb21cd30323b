// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation/AnimationTypes.h"

#include <memory>
#include <vector>

class AudioClip;

// One open voice clip and the character and action it belongs to.
struct rClip {
    CharacterId Character;
    ActionKind Action;
    std::unique_ptr<AudioClip> Player; // owned
};

// The voices of the characters: one clip for each character and action that
// has a voice, all opened at creation from AppDir's Sound/ folder. Clips of
// different characters sound together.
class TSound {
public:
    // Opens every clip and stands it at its end, so AllFinished is true at
    // once. Throws AppError naming the clip's path, then the decoder's
    // description, when a clip is missing or unreadable; the clips opened
    // before it are released.
    TSound();
    ~TSound();
    TSound(const TSound&) = delete;
    TSound& operator=(const TSound&) = delete;

    // Restarts the clip of this pair from its beginning, if there is one;
    // returns at once while it sounds.
    void Play(CharacterId character, ActionKind action);
    // True when every clip stands at its end.
    bool AllFinished();

private:
    std::vector<rClip> Clips; // in the order of the clip table
};
