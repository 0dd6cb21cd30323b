// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own Pictures/Animation.txt and sprite sheets, as the build lays
// them out: they must load, fit the scene and time the reactions so that the
// lamb's reaction ends them.
#include "animation/TAnimation.h"
#include "platform/Ticks.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr Rgb kKey{255, 0, 255};
constexpr uint32_t kFrameMs = 150; // the scene's frame timer

struct Rect {
    int left, top, right, bottom; // right and bottom exclusive
    bool Overlaps(const Rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// What no character may cover: the problem on the blackboard and the hint panel.
constexpr Rect kProblemArea{307, 170, 477, 366};
constexpr Rect kHintPanel{430, 260, 600, 410};
constexpr int kBlackboardZ = 1;

class GameCharacters : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.CopyGameData();
        player = std::make_unique<TAnimation>();
    }
    void TearDown() override { Ticks::ResetForTest(); }

    rAnimation& Get(CharacterId id)
    {
        for (auto& c : player->Characters)
            if (c->Character == id)
                return *c;
        throw std::logic_error("no such character");
    }
    static const rAction* Find(const rAnimation& c, ActionKind kind)
    {
        for (const rAction& a : c.Actions)
            if (a.Kind == kind)
                return &a;
        return nullptr;
    }

    // The drawn part of frame `frame` of `a`, in scene pixels, with the
    // frame's key offsets; empty when the cell has nothing but the key.
    static Rect DrawnRect(const rAnimation& c, const rAction& a, int frame)
    {
        Rect r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int y = 0; y < c.CellHeight; ++y) {
            for (int x = 0; x < c.CellWidth; ++x) {
                if (c.Strip.Pixel(frame * c.CellWidth + x, a.Row * c.CellHeight + y) == kKey)
                    continue;
                r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
            }
        }
        int dx = c.Layer.X;
        int dy = c.Layer.Y;
        for (const rKeyFrame& key : a.Keys) {
            if (key.Frame == frame) {
                dx += key.OffsetX;
                dy += key.OffsetY;
                break;
            }
        }
        return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    }

    TempAppDir dir;
    std::unique_ptr<TAnimation> player;
};

TEST_F(GameCharacters, theScriptHasEachCharacterWithItsActions)
{
    ASSERT_EQ(player->Characters.size(), 4u);
    EXPECT_TRUE(player->CanEndReactions());
    EXPECT_NE(Find(Get(anButterFly), akRight), nullptr);
    EXPECT_NE(Find(Get(anButterFly), akLeft), nullptr);
    for (CharacterId id : {anOldSheep, anWolf, anWoolly}) {
        SCOPED_TRACE(int(id));
        const rAnimation& c = Get(id);
        EXPECT_EQ(c.CurAction, akThink);
        for (ActionKind kind : {akThink, akYes, akNo}) {
            const rAction* a = Find(c, kind);
            ASSERT_NE(a, nullptr) << "action " << int(kind);
            // The others hold the last three frames of a reaction until the lamb rests.
            EXPECT_GE(a->FrameCount, 3) << "action " << int(kind);
        }
    }
}

TEST_F(GameCharacters, everyCellKeepsItsEdgesToTheKeyColour)
{
    // The bottom-left pixel is the frame's transparent colour, and a drawing
    // that touched an edge would run into the neighbouring cell.
    for (const auto& character : player->Characters) {
        const rAnimation& c = *character;
        ASSERT_GE(c.Strip.Width(), c.CellWidth);
        for (const rAction& a : c.Actions) {
            ASSERT_LE((a.Row + 1) * c.CellHeight, c.Strip.Height());
            ASSERT_LE(a.FrameCount * c.CellWidth, c.Strip.Width());
            for (int frame = 0; frame < a.FrameCount; ++frame) {
                const int left = frame * c.CellWidth;
                const int top = a.Row * c.CellHeight;
                int touching = 0;
                for (int x = 0; x < c.CellWidth; ++x)
                    touching += (c.Strip.Pixel(left + x, top) != kKey) + (c.Strip.Pixel(left + x, top + c.CellHeight - 1) != kKey);
                for (int y = 0; y < c.CellHeight; ++y)
                    touching += (c.Strip.Pixel(left, top + y) != kKey) + (c.Strip.Pixel(left + c.CellWidth - 1, top + y) != kKey);
                EXPECT_EQ(touching, 0) << c.PicName << " row " << a.Row << " frame " << frame;
            }
        }
    }
}

TEST_F(GameCharacters, noCharacterCoversTheProblemOrTheHint)
{
    for (const auto& character : player->Characters) {
        const rAnimation& c = *character;
        if (c.Character == anButterFly) {
            // It flies anywhere, so it flies behind the blackboard and the hint.
            EXPECT_LT(c.Layer.Z, kBlackboardZ);
            continue;
        }
        for (const rAction& a : c.Actions) {
            for (int frame = 0; frame < a.FrameCount; ++frame) {
                const Rect drawn = DrawnRect(c, a, frame);
                EXPECT_FALSE(drawn.Overlaps(kProblemArea)) << c.PicName << " row " << a.Row << " frame " << frame;
                EXPECT_FALSE(drawn.Overlaps(kHintPanel)) << c.PicName << " row " << a.Row << " frame " << frame;
            }
        }
    }
}

TEST_F(GameCharacters, theButterflyIsBigAndFlapsItsWings)
{
    // Seen from the front, wings that close turn edge-on: the drawing narrows.
    const rAnimation& butterfly = Get(anButterFly);
    for (const rAction& flight : butterfly.Actions) {
        int widest = 0;
        int narrowest = INT32_MAX;
        for (int frame = 0; frame < flight.FrameCount; ++frame) {
            const Rect drawn = DrawnRect(butterfly, flight, frame);
            widest = std::max(widest, drawn.right - drawn.left);
            narrowest = std::min(narrowest, drawn.right - drawn.left);
            EXPECT_GE(drawn.bottom - drawn.top, 48) << "row " << flight.Row << " frame " << frame;
        }
        EXPECT_GE(widest, 72) << "row " << flight.Row;
        EXPECT_LE(narrowest * 10, widest * 6) << "row " << flight.Row;
    }
}

TEST_F(GameCharacters, everyWrongAnswerMovesTheCharacterVisibly)
{
    // A head shake, a shrug or a slump moves the whole figure a few pixels.
    for (CharacterId id : {anOldSheep, anWolf, anWoolly}) {
        const rAction* no = Find(Get(id), akNo);
        ASSERT_NE(no, nullptr);
        int minX = 0, maxX = 0, minY = 0, maxY = 0; // frames without a key stay at 0
        for (const rKeyFrame& key : no->Keys) {
            minX = std::min(minX, key.OffsetX);
            maxX = std::max(maxX, key.OffsetX);
            minY = std::min(minY, key.OffsetY);
            maxY = std::max(maxY, key.OffsetY);
        }
        EXPECT_GE(std::max(maxX - minX, maxY - minY), 6) << "character " << int(id);
    }
}

TEST_F(GameCharacters, restingCyclesDifferSoNoTwoCharactersMoveInStep)
{
    // After a reaction all three rest from the same moment; cycles of
    // different lengths, run on the frame clock, drift apart at once.
    const uint32_t start = 50000;
    std::vector<uint32_t> cycleMs;
    for (CharacterId id : {anOldSheep, anWolf, anWoolly}) {
        player = std::make_unique<TAnimation>();
        const rAction* rest = Find(Get(id), akThink);
        ASSERT_NE(rest, nullptr);
        std::vector<uint32_t> wraps;
        int last = 0;
        for (uint32_t now = start; now < start + 30000 && wraps.size() < 2; now += kFrameMs) {
            Ticks::FreezeForTest(now);
            player->Update();
            if (rest->CurFrame < last)
                wraps.push_back(now);
            last = rest->CurFrame;
        }
        ASSERT_EQ(wraps.size(), 2u) << "character " << int(id);
        cycleMs.push_back(wraps[1] - wraps[0]);
    }
    for (size_t a = 0; a < cycleMs.size(); ++a) {
        // Calm, not busy: a blink or a breath every few seconds, not every frame.
        EXPECT_GE(cycleMs[a], 2500u) << "character " << a;
        for (size_t b = a + 1; b < cycleMs.size(); ++b)
            EXPECT_GE(std::max(cycleMs[a], cycleMs[b]) - std::min(cycleMs[a], cycleMs[b]), 2 * kFrameMs)
                << "characters " << a << " and " << b;
    }
}

// Plays the reactions of one answer as the turn handling does, on the
// scene's frame clock.
class ReactionOrder : public GameCharacters {
protected:
    struct Cue {
        uint32_t at; // ms after the answer
        CharacterId character;
    };

    // Runs frames until the reactions are over. True when no character
    // rested before the lamb's reaction ended, and every one had passed the
    // end of its own reaction by then: the lamb ends last, or with the others.
    bool LambEndsLast(ActionKind kind, const std::vector<Cue>& cues, uint32_t phase)
    {
        const uint32_t start = 50000;
        uint32_t now = start;
        Ticks::FreezeForTest(now);
        player->Update(); // everyone steps out of the first frame at rest
        std::vector<const rAction*> reactions;
        std::vector<int32_t> last;
        std::vector<bool> ended;
        size_t next = 0;
        for (uint32_t frameAt = start + phase; frameAt < start + 20000; frameAt += kFrameMs) {
            while (next < cues.size() && start + cues[next].at <= frameAt) {
                Ticks::FreezeForTest(start + cues[next].at);
                player->Play(cues[next].character, kind);
                const rAnimation& c = Get(cues[next].character);
                reactions.push_back(Find(c, kind));
                last.push_back(0);
                ended.push_back(false);
                ++next;
            }
            Ticks::FreezeForTest(frameAt);
            player->Update();
            for (size_t i = 0; i < reactions.size(); ++i) {
                if (!player->ActionsFinished && Get(cues[i].character).CurAction == akThink)
                    return false;
                if (reactions[i]->CurFrame < last[i])
                    ended[i] = true;
                last[i] = reactions[i]->CurFrame;
            }
            if (next == cues.size() && player->ActionsFinished)
                return std::all_of(ended.begin(), ended.end(), [](bool e) { return e; });
        }
        return false;
    }
};

TEST_F(ReactionOrder, afterARightAnswerTheLambEndsLast)
{
    // Old sheep, lamb, wolf, half a second apart; a late wolf is the harder case.
    for (uint32_t wolfLate : {0u, 150u}) {
        for (uint32_t phase : {0u, 50u, 100u, 149u}) {
            player = std::make_unique<TAnimation>();
            EXPECT_TRUE(LambEndsLast(akYes, {{0, anOldSheep}, {500, anWoolly}, {1000 + wolfLate, anWolf}}, phase))
                << "wolf late by " << wolfLate << " ms, frame phase " << phase;
        }
    }
}

TEST_F(ReactionOrder, afterAWrongAnswerTheLambEndsLast)
{
    // Old sheep, wolf, lamb; a late lamb is the harder case: the others
    // must still be reacting when it starts.
    for (uint32_t lambLate : {0u, 300u}) {
        for (uint32_t phase : {0u, 50u, 100u, 149u}) {
            player = std::make_unique<TAnimation>();
            EXPECT_TRUE(LambEndsLast(akNo, {{0, anOldSheep}, {500, anWolf}, {1000 + lambLate, anWoolly}}, phase))
                << "lamb late by " << lambLate << " ms, frame phase " << phase;
        }
    }
}

} // namespace
