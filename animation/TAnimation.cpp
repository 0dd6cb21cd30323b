#include "animation/TAnimation.h"

TAnimation::TAnimation() = default;
TAnimation::~TAnimation() = default;

void TAnimation::Update() {}

void TAnimation::Play(CharacterId, ActionKind action)
{
    // Without characters no reaction can run, so none is ever waited for.
    (void)action;
}
