#pragma once

#include "animation/AnimationTypes.h"

// The voices of the characters: one clip per character and action that has
// a voice. (Shell: no clips yet.)
class TSound {
public:
    TSound();
    ~TSound();
    TSound(const TSound&) = delete;
    TSound& operator=(const TSound&) = delete;

    // Restarts the clip of this pair, if there is one; returns at once.
    void Play(CharacterId character, ActionKind action);
    // True when every clip stands at its end.
    bool AllFinished();
};
