// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation/AnimationRecords.h"
#include "animation/AnimationTypes.h"

#include <memory>
#include <vector>

// The animation player: keeps the characters of Pictures/Animation.txt,
// steps each one's frames on its own clock, lets the butterfly wander and
// tells the turn handling when the reactions to an answer are over.
class TAnimation {
public:
    // Reads the script, with its pictures at `scale` pixels a scene unit; an
    // error in it (or in a picture) ends the construction with AppError, and
    // what was built is released.
    explicit TAnimation(double scale = 1);
    // Plays characters read elsewhere (every one with at least one action).
    explicit TAnimation(std::vector<std::unique_ptr<rAnimation>> characters);
    ~TAnimation();
    TAnimation(const TAnimation&) = delete;
    TAnimation& operator=(const TAnimation&) = delete;

    // One time step for every character, once per scene frame: a character
    // moves on by at most one frame, when its frame has been shown its
    // interval plus the frame's delay. Allocates nothing.
    void Update();

    // Starts `action` of `character` from frame 0. Any action but akThink
    // starts a reaction: ActionsFinished becomes false until the anWoolly
    // character has ended its reaction. Without an anWoolly character no
    // reaction could ever end, so ActionsFinished then stays true.
    void Play(CharacterId character, ActionKind action);

    // True when the script has an anWoolly character, whose end of reaction
    // ends the reactions of all.
    bool CanEndReactions() const;

    // Every character has at least one action (the script reader makes sure).
    std::vector<std::unique_ptr<rAnimation>> Characters; // script order; the scene draws their layers
    bool ActionsFinished = true; // no reaction is running

private:
    void LoadScript(double scale);
    // What follows when `c`'s action has passed its last frame: the frame at
    // which it goes on, possibly in another action.
    int32_t FinishAction(rAnimation& c);
    // The butterfly's random move after each of its frame steps.
    void Wander(rAnimation& c);
    // Shows frame `a.CurFrame` of `a` on the character's layer.
    void ShowFrame(rAnimation& c, const rAction& a);
    rAnimation* FirstOf(CharacterId character) const;
};
