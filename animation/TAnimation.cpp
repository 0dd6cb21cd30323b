// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/TAnimation.h"

#include "animation/AnimationScript.h"
#include "common/AppDir.h"
#include "platform/PixelScale.h"
#include "platform/Random.h"
#include "platform/Ticks.h"

#include <algorithm>
#include <cstdint>

namespace {

// The butterfly turns back once it is this far beyond the scene's sides, and
// never leaves its height.
constexpr int32_t kWanderLeftTurn = -500;
constexpr int32_t kWanderRightTurn = 1300;
constexpr int32_t kWanderTop = 0;
constexpr int32_t kWanderBottom = 600;

// The action that `c` plays: the first of its kind, else its first action.
size_t FindAction(const rAnimation& c)
{
    for (size_t i = 0; i < c.Actions.size(); ++i)
        if (c.Actions[i].Kind == c.CurAction)
            return i;
    return 0;
}

rAction& PlayedAction(rAnimation& c)
{
    return c.Actions[FindAction(c)];
}

const rKeyFrame* KeyOf(const rAction& a, int32_t frame)
{
    for (const rKeyFrame& key : a.Keys)
        if (key.Frame == frame)
            return &key;
    return nullptr;
}

// A negative frame (an action of fewer than three frames held at its end)
// is held as long as the last frame.
uint32_t DelayOf(const rAction& a, int32_t frame)
{
    const rKeyFrame* key = KeyOf(a, frame < 0 ? a.FrameCount - 1 : frame);
    return key ? uint32_t(key->Delay) : 0;
}

int32_t OffsetXOf(const rAction& a, int32_t frame)
{
    const rKeyFrame* key = KeyOf(a, frame);
    return key ? key->OffsetX : 0;
}

int32_t OffsetYOf(const rAction& a, int32_t frame)
{
    const rKeyFrame* key = KeyOf(a, frame);
    return key ? key->OffsetY : 0;
}

// Cells far outside any picture (a bad script) are simply not copied.
bool FitsInt(int64_t value)
{
    return value >= -INT32_MAX && value <= INT32_MAX;
}

} // namespace

TAnimation::TAnimation(double scale)
{
    LoadScript(scale);
}

TAnimation::TAnimation(std::vector<std::unique_ptr<rAnimation>> characters) : Characters(std::move(characters)) {}

TAnimation::~TAnimation() = default;

void TAnimation::LoadScript(double scale)
{
    CharacterList loaded = ReadAnimationScript(DataPath("Pictures", "Animation.txt"), scale);
    for (auto& character : loaded)
        Characters.push_back(std::move(character));
}

void TAnimation::Update()
{
    for (const auto& character : Characters) {
        rAnimation& c = *character;
        const uint32_t now = Ticks::Now();
        rAction& a = PlayedAction(c);
        const int64_t hold = int64_t(a.Interval) + int64_t(DelayOf(a, a.CurFrame));
        if (int64_t(uint32_t(now - c.LastTick)) < hold)
            continue;
        ++a.CurFrame;
        // The frame FinishAction gives belongs to the action that ended,
        // even when the character goes on in another one.
        if (a.CurFrame >= a.FrameCount)
            a.CurFrame = FinishAction(c);
        ShowFrame(c, PlayedAction(c));
        c.LastTick = Ticks::Now();
        if (c.Character == anButterFly)
            Wander(c);
    }
}

int32_t TAnimation::FinishAction(rAnimation& c)
{
    if (c.Character == anButterFly)
        return 0;
    if (c.Character == anWoolly) {
        if (c.CurAction != akThink) {
            c.CurAction = akThink;
            ActionsFinished = true;
        }
        return 0;
    }
    // The others hold the last three frames of a reaction until the
    // anWoolly character rests again.
    const rAnimation* woolly = FirstOf(anWoolly);
    if (!woolly)
        woolly = Characters.back().get();
    if (woolly->CurAction == akThink) {
        c.CurAction = akThink;
        return 0;
    }
    return PlayedAction(c).FrameCount - 3;
}

void TAnimation::Wander(rAnimation& c)
{
    const int32_t step = Rng::Below(50);
    const int32_t rise = Rng::Below(30);
    const bool down = Rng::Below(2) == 1;
    SceneItem& layer = c.Layer;
    layer.Y = std::clamp(down ? layer.Y + rise : layer.Y - rise, kWanderTop, kWanderBottom);
    if (c.CurAction == akLeft) {
        layer.X -= step;
        if (layer.X < kWanderLeftTurn)
            c.CurAction = akRight;
    }
    // At the left turn this runs too, so X ends where the step began.
    if (c.CurAction == akRight) {
        layer.X += step;
        if (layer.X > kWanderRightTurn)
            c.CurAction = akLeft;
    }
}

void TAnimation::Play(CharacterId character, ActionKind action)
{
    if (action != akThink)
        ActionsFinished = !CanEndReactions();
    rAnimation* c = FirstOf(character);
    if (!c)
        return;
    PlayedAction(*c).CurFrame = 0;
    c->CurAction = action;
    rAction& started = PlayedAction(*c);
    started.CurFrame = 0;
    ShowFrame(*c, started);
}

bool TAnimation::CanEndReactions() const
{
    return FirstOf(anWoolly) != nullptr;
}

void TAnimation::ShowFrame(rAnimation& c, const rAction& a)
{
    // A negative frame shows the action's last frame.
    const int64_t column = a.CurFrame < 0 ? a.FrameCount - 1 : a.CurFrame;
    const int64_t left = column * c.CellWidth;
    const int64_t top = int64_t(a.Row) * c.CellHeight;
    const bool inStrip = column >= 0 && FitsInt(left) && FitsInt(top) && FitsInt(int64_t(left * c.Scale))
                         && FitsInt(int64_t(top * c.Scale));
    if (inStrip) {
        c.Layer.Cell.left = ToPixels(int(left), c.Scale);
        c.Layer.Cell.top = ToPixels(int(top), c.Scale);
    } else {
        ShowNoCell(c);
    }
    c.Layer.OffsetX = OffsetXOf(a, a.CurFrame);
    c.Layer.OffsetY = OffsetYOf(a, a.CurFrame);
}

rAnimation* TAnimation::FirstOf(CharacterId character) const
{
    for (const auto& c : Characters)
        if (c->Character == character)
            return c.get();
    return nullptr;
}
