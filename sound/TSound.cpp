#include "sound/TSound.h"

TSound::TSound() = default;
TSound::~TSound() = default;

void TSound::Play(CharacterId, ActionKind) {}

bool TSound::AllFinished()
{
    return true;
}
