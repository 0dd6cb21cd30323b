#pragma once

#include "animation/AnimationTypes.h"
#include "common/SceneItem.h"
#include "platform/Bitmap.h"

#include <memory>
#include <vector>

// One animated character. (Shell: filled in by the animation player.)
struct rAnimation {
    CharacterId Character = anButterFly;
    SceneItem Layer;
};

// The animation player: keeps the characters of Pictures/Animation.txt,
// steps their frames and tells when the reactions are over.
class TAnimation {
public:
    TAnimation();
    ~TAnimation();
    TAnimation(const TAnimation&) = delete;
    TAnimation& operator=(const TAnimation&) = delete;

    void Update();
    void Play(CharacterId character, ActionKind action);

    std::vector<std::unique_ptr<rAnimation>> Characters; // script order; the scene draws their layers
    bool ActionsFinished = true;
};
