// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/TSound.h"

#include "common/AppDir.h"
#include "platform/AudioClip.h"

namespace {

// Opens one player for each row of the table and keeps it for the life of the object. Play rewinds
// and starts the player that matches a character and action, and AllFinished compares positions
// with lengths to tell whether the voices have ended.
struct ClipRow {
    CharacterId character;
    ActionKind action;
    const char* file;
};

// The butterfly, akRight and akLeft have no voice.
constexpr ClipRow kClipTable[] = {
    {anOldSheep, akYes, "OldSheepYes.wav"},
    {anOldSheep, akNo, "OldSheepNo.wav"},
    {anWoolly, akThink, "WoollyThink.wav"},
    {anWoolly, akYes, "WoollyYes.wav"},
    {anWoolly, akNo, "WoollyNo.wav"},
    {anWolf, akYes, "WolfYes.wav"},
    {anWolf, akNo, "WolfNo.wav"},
};

} // namespace

TSound::TSound()
{
    for (const ClipRow& row : kClipTable) {
        auto player = std::make_unique<AudioClip>(DataPath("Sound", row.file));
        // Parked at its end, a clip that was never played already counts as finished in
        // AllFinished.
        player->Seek(player->LengthMs());
        Clips.push_back(rClip{row.character, row.action, std::move(player)});
    }
}

TSound::~TSound() = default;

// A pair with no clip plays nothing, and other clips are not stopped.
void TSound::Play(CharacterId character, ActionKind action)
{
    for (rClip& clip : Clips) {
        if (clip.Character == character && clip.Action == action) {
            clip.Player->Stop();
            clip.Player->Seek(0);
            clip.Player->Play();
        }
    }
}

bool TSound::AllFinished()
{
    for (rClip& clip : Clips) {
        if (clip.Player->PositionMs() != clip.Player->LengthMs())
            return false;
    }
    return true;
}
