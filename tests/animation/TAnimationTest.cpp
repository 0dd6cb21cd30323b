// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AllocationCounter.h"
#include "AnimationFixture.h"

#include "animation/AnimationScript.h"
#include "animation/TAnimation.h"
#include "platform/Random.h"
#include "platform/Ticks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Every action shows 100 ms a frame. Rows of strip.bmp: 0 resting (and the
// butterfly's flight right), 1 cheering (and its flight left), 2 sheep's
// "oh no", 3 lamb cheering, 4 lamb and wolf "oh no", 5 wolf cheering.
const Lines kButterfly{"begin", "name=anbutterfly", "pic=strip.bmp", "cell=4,3", "pos=100,60,12", "curact=akright",
                       "action=0,4,akright,100", "action=1,4,akleft,100", "end"};
// Tests rely on these numbers: frame 2 of akyes is held 100 + 50 = 150 ms and shifted by 3,-4, and
// frame 1 of akno is held 100 + 30 = 130 ms.
const Lines kSheep{"begin", "name=anoldsheep", "pic=strip.bmp", "cell=4,3", "pos=130,330,6", "curact=akthink",
                   "action=0,4,akthink,100", "action=1,5,akyes,100[2,3,-4,50]", "action=2,2,akno,100[1,0,0,30]", "end"};
// The delay of -1 in akno is there for the test of unsigned delays. The rows for the reactions
// differ from the sheep's, so a shown cell tells whose action it belongs to.
const Lines kWolf{"begin", "name=anwolf", "pic=strip.bmp", "cell=4,3", "pos=610,330,6", "curact=akthink",
                  "action=0,4,akthink,100", "action=5,3,akyes,100", "action=4,4,akno,100[1,0,0,-1]", "end"};
// Both reactions have six frames, more than any of the sheep's or the wolf's, so a lamb started
// together with them is still reacting when they reach their ends.
const Lines kWoolly{"begin", "name=anwoolly", "pic=strip.bmp", "cell=4,3", "pos=330,445,9", "curact=akthink",
                    "action=0,4,akthink,100", "action=3,6,akyes,100", "action=4,6,akno,100", "end"};

// The blocks are joined in the order given, and that order becomes the order of
// player->Characters. Pointers keep the initializer list from copying each block.
Lines Script(std::initializer_list<const Lines*> blocks)
{
    Lines script;
    for (const Lines* block : blocks)
        script.insert(script.end(), block->begin(), block->end());
    return script;
}

class AnimationPlayer : public AnimationFixture {
protected:
    void SetUp() override
    {
        WriteStrip("strip.bmp", 4, 3, 8, 6);
        // The clock is frozen before a player exists. Characters start with LastTick 0, so at tick
        // 1000 the first update finds every hold of the usual scripts except the wolf's negative
        // delay long over.
        At(1000);
    }
    void TearDown() override
    {
        // The frozen clock and the seeded generator belong to no test object and would carry over
        // into later tests if they were not reset.
        Ticks::ResetForTest();
        Rng::ResetForTest();
    }

    // The script must be written first, because the player reads it while being constructed. A
    // second Load destroys the earlier player, so references obtained from Get or ActionOf are no
    // longer valid after it.
    void Load(const Lines& script)
    {
        WriteScript(script);
        player = std::make_unique<TAnimation>();
    }
    void LoadAll() { Load(Script({&kButterfly, &kSheep, &kWolf, &kWoolly})); }

    void At(uint32_t tick)
    {
        // Keeps the test's own copy of the tick in line with the frozen clock, since Step counts
        // on from it. Setting the clock directly would leave the two apart.
        now = tick;
        Ticks::FreezeForTest(tick);
    }
    // Moves the clock on by `ms` and runs one update.
    void Step(uint32_t ms = 100)
    {
        // The sum is unsigned and may wrap: a step of 0xFFFFFFFF moves tick 1100 to 1099, which by
        // unsigned difference is 0xFFFFFFFF ms later.
        At(now + ms);
        player->Update();
    }

    rAnimation& Get(CharacterId id)
    {
        for (auto& c : player->Characters)
            if (c->Character == id)
                return *c;
        // Throwing ends the test with a clear failure, where a reference has to be returned and
        // there is no character to refer to.
        throw std::logic_error("no such character");
    }
    Cell Shown(CharacterId id) { return ShownCell(Get(id)); }
    const rAction& ActionOf(CharacterId id, ActionKind kind)
    {
        const auto& actions = Get(id).Actions;
        // The first action of the kind is taken, as the player does. The kind must exist in the
        // character's block, because the result is dereferenced without a check.
        return *std::find_if(actions.begin(), actions.end(), [kind](const rAction& a) { return a.Kind == kind; });
    }

    std::unique_ptr<TAnimation> player;
    uint32_t now = 0;
};

TEST_F(AnimationPlayer, startsWithFinishedActionsAndTheScriptsCharacters)
{
    LoadAll();
    EXPECT_TRUE(player->ActionsFinished);
    EXPECT_TRUE(player->CanEndReactions());
    ASSERT_EQ(player->Characters.size(), 4u);
    EXPECT_EQ(player->Characters[0]->Character, anButterFly);
    EXPECT_EQ(player->Characters[3]->Character, anWoolly);
}

TEST_F(AnimationPlayer, withoutAScriptThereAreNoCharactersAndUpdateDoesNothing)
{
    // No script was written, so the player is constructed with nothing to read. Play must then
    // leave ActionsFinished set, since without a lamb nothing could set it again.
    player = std::make_unique<TAnimation>();
    EXPECT_TRUE(player->Characters.empty());
    player->Update();
    player->Play(anWoolly, akYes);
    EXPECT_TRUE(player->ActionsFinished);
    EXPECT_FALSE(player->CanEndReactions());
}

TEST_F(AnimationPlayer, firstUpdateStepsEveryCharacter)
{
    LoadAll();
    player->Update();
    EXPECT_EQ(Shown(anButterFly), (Cell{1, 0}));
    EXPECT_EQ(Shown(anOldSheep), (Cell{1, 0}));
    EXPECT_EQ(Shown(anWolf), (Cell{1, 0}));
    EXPECT_EQ(Shown(anWoolly), (Cell{1, 0}));
    for (const auto& c : player->Characters)
        EXPECT_EQ(c->LastTick, 1000u);
}

TEST_F(AnimationPlayer, aFrameIsHeldItsIntervalPlusItsDelayAndOffsetsOnlyWhileShown)
{
    LoadAll();
    player->Update();
    // The update at tick 1000 set LastTick and Play leaves it alone, so frame 0 is due to end at
    // 1100. Frame 2 then runs from 1200 to 1350, its 100 ms plus the key's 50.
    player->Play(anOldSheep, akYes); // frame 2 has the key [2,3,-4,50]
    const struct {
        uint32_t at;
        Cell cell;
        int offsetX;
        int offsetY;
    } steps[] = {
        {1000, {0, 1}, 0, 0},  // Play shows frame 0 at once
        {1099, {0, 1}, 0, 0},  {1100, {1, 1}, 0, 0},  {1199, {1, 1}, 0, 0},
        {1200, {2, 1}, 3, -4}, {1349, {2, 1}, 3, -4}, {1350, {3, 1}, 0, 0},
    };
    for (const auto& s : steps) {
        At(s.at);
        player->Update();
        SCOPED_TRACE(s.at);
        EXPECT_EQ(Shown(anOldSheep), s.cell);
        EXPECT_EQ(Get(anOldSheep).Layer.OffsetX, s.offsetX);
        EXPECT_EQ(Get(anOldSheep).Layer.OffsetY, s.offsetY);
    }
}

TEST_F(AnimationPlayer, aCharacterMovesOnOneFrameAnUpdateAtMost)
{
    LoadAll();
    for (int frame = 1; frame <= 3; ++frame) {
        // The step is a thousand intervals long, yet the character advances by one frame: time
        // missed is not caught up.
        Step(100000);
        EXPECT_EQ(Shown(anOldSheep), (Cell{frame, 0}));
    }
}

TEST_F(AnimationPlayer, theHoldTimeSurvivesTheTickCounterWrappingAround)
{
    LoadAll();
    // This tick is 64 ms before the counter wraps. Tick 0x23 is 35, so 64 + 35 = 99 ms have passed
    // and the frame stays; at 0x24 the full 100 ms are reached.
    At(0xFFFFFFC0u);
    player->Update();
    EXPECT_EQ(Shown(anWolf), (Cell{1, 0}));
    At(0x23); // 99 ms later
    player->Update();
    EXPECT_EQ(Shown(anWolf), (Cell{1, 0}));
    At(0x24); // 100 ms later
    player->Update();
    EXPECT_EQ(Shown(anWolf), (Cell{2, 0}));
    EXPECT_EQ(Get(anWolf).LastTick, 0x24u);
}

TEST_F(AnimationPlayer, aNegativeDelayIsReadUnsignedAndHoldsItsFrameForAnyTime)
{
    LoadAll();
    player->Play(anWolf, akNo); // frame 1 has the delay -1
    Step();
    EXPECT_EQ(Shown(anWolf), (Cell{1, 4}));
    // The longest time a 32-bit difference can express has now passed since the last step, and the
    // frame must still be held.
    Step(0xFFFFFFFFu);
    EXPECT_EQ(Shown(anWolf), (Cell{1, 4}));
}

TEST_F(AnimationPlayer, theButterflyRepeatsItsFlight)
{
    LoadAll();
    // Five moves of at most 49 pixels from x 100 end at 345 or less, far from the turn beyond
    // 1300, so the random flight cannot change the row here.
    const int expected[] = {1, 2, 3, 0, 1};
    for (int column : expected) {
        Step();
        EXPECT_EQ(Shown(anButterFly), (Cell{column, 0}));
    }
}

TEST_F(AnimationPlayer, theLambsReactionEndsTheReactionsAndItRestsAgain)
{
    LoadAll();
    player->Play(anWoolly, akYes);
    EXPECT_FALSE(player->ActionsFinished);
    for (int frame = 1; frame <= 5; ++frame) {
        Step();
        EXPECT_EQ(Shown(anWoolly), (Cell{frame, 3}));
        EXPECT_FALSE(player->ActionsFinished);
    }
    // The lamb has shown its last frame, 5. This step takes it past the end, which sets
    // ActionsFinished and puts it back to rest in the same update.
    Step();
    EXPECT_TRUE(player->ActionsFinished);
    EXPECT_EQ(Get(anWoolly).CurAction, akThink);
    EXPECT_EQ(Shown(anWoolly), (Cell{0, 0}));
    EXPECT_EQ(ActionOf(anWoolly, akYes).CurFrame, 0);
    // Resting repeats from its first frame.
    const int rest[] = {1, 2, 3, 0};
    for (int column : rest) {
        Step();
        EXPECT_EQ(Shown(anWoolly), (Cell{column, 0}));
    }
    EXPECT_TRUE(player->ActionsFinished);
}

TEST_F(AnimationPlayer, othersHoldTheirLastThreeFramesUntilTheLambRests)
{
    LoadAll();
    player->Play(anOldSheep, akYes); // 5 frames
    player->Play(anWoolly, akYes);   // 6 frames
    const struct {
        Cell sheep;
        Cell lamb;
    } steps[] = {
        {{1, 1}, {1, 3}}, {{2, 1}, {2, 3}}, {{3, 1}, {3, 3}}, {{4, 1}, {4, 3}},
        {{2, 1}, {5, 3}}, // the lamb still cheers: the sheep goes back to frame 5 - 3
        {{3, 1}, {0, 0}}, // the lamb rests
        {{4, 1}, {1, 0}},
        {{0, 0}, {2, 0}}, // the sheep rests once its reaction has passed its end again
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        // The longest hold is the sheep's frame 2 with 150 ms, so each step moves both characters
        // by exactly one frame.
        Step(150); // every hold here is at most 150 ms
        EXPECT_EQ(Shown(anOldSheep), steps[i].sheep);
        EXPECT_EQ(Shown(anWoolly), steps[i].lamb);
    }
    EXPECT_EQ(Get(anOldSheep).CurAction, akThink);
}

TEST_F(AnimationPlayer, anActionOfTwoFramesHeldAtItsEndShowsItsLastFrame)
{
    LoadAll();
    // The lamb's six frames keep the reactions unfinished throughout the test, which is what makes
    // the sheep loop at its end instead of resting.
    player->Play(anWoolly, akNo);
    player->Play(anOldSheep, akNo); // 2 frames, key [1,0,0,30]
    Step();
    EXPECT_EQ(Shown(anOldSheep), (Cell{1, 2}));
    Step(130);
    // Going back three frames from a count of two gives 2 - 3 = -1. There is no such column in the
    // strip, so the last cell stays on show.
    EXPECT_EQ(ActionOf(anOldSheep, akNo).CurFrame, -1);
    EXPECT_EQ(Shown(anOldSheep), (Cell{1, 2}));
    // Frame -1 is held as long as the last frame, 100 + 30 ms, with no offsets of its own.
    EXPECT_EQ(Get(anOldSheep).Layer.OffsetX, 0);
    Step(129);
    EXPECT_EQ(ActionOf(anOldSheep, akNo).CurFrame, -1);
    Step(1);
    EXPECT_EQ(Shown(anOldSheep), (Cell{0, 2}));
}

TEST_F(AnimationPlayer, onlyTheFirstActionOfAKindPlaysAndAMissingKindPlaysTheFirstAction)
{
    // Each action has its own row, so the cell shown tells which one plays: row 1 is the first
    // akyes, row 3 the second, and row 2 the fallback.
    Load({"begin", "name=anwoolly", "pic=strip.bmp", "cell=4,3", "curact=akthink", "action=2,4,akthink,100",
          "action=1,4,akyes,100", "action=3,4,akyes,100", "end"});
    player->Play(anWoolly, akYes);
    EXPECT_EQ(Shown(anWoolly), (Cell{0, 1}));
    player->Play(anWoolly, akNo);
    EXPECT_EQ(Shown(anWoolly), (Cell{0, 2}));
    // CurAction keeps the kind that was asked for, although the frames come from the akthink
    // action.
    EXPECT_EQ(Get(anWoolly).CurAction, akNo);
}

TEST_F(AnimationPlayer, playRestartsFromFrameZeroAndResetsTheActionItLeaves)
{
    LoadAll();
    Step();
    Step();
    EXPECT_EQ(ActionOf(anWolf, akThink).CurFrame, 2);
    const uint32_t lastTick = Get(anWolf).LastTick;
    player->Play(anWolf, akYes);
    EXPECT_EQ(ActionOf(anWolf, akThink).CurFrame, 0);
    EXPECT_EQ(Shown(anWolf), (Cell{0, 5}));
    // Play does not restart the hold time. Called 60 ms after a step, it would show frame 0 of a
    // 100 ms action for only the remaining 40 ms.
    EXPECT_EQ(Get(anWolf).LastTick, lastTick);
    Step();
    EXPECT_EQ(Shown(anWolf), (Cell{1, 5}));
    // Playing the action that is already running must restart it as well, not be ignored as no
    // change.
    player->Play(anWolf, akYes);
    EXPECT_EQ(ActionOf(anWolf, akYes).CurFrame, 0);
    EXPECT_EQ(Shown(anWolf), (Cell{0, 5}));
    // Play shows frame 0 with frame 0's offsets.
    player->Play(anOldSheep, akYes);
    Step();
    Step();
    EXPECT_EQ(Get(anOldSheep).Layer.OffsetX, 3);
    player->Play(anOldSheep, akYes);
    EXPECT_EQ(Get(anOldSheep).Layer.OffsetX, 0);
    EXPECT_EQ(Get(anOldSheep).Layer.OffsetY, 0);
}

TEST_F(AnimationPlayer, playClearsActionsFinishedForReactionsOnly)
{
    const Lines withWoolly = Script({&kSheep, &kWoolly});
    const Lines withoutWoolly = Script({&kSheep, &kWolf});
    // `before` is forced into the player, so both states of the flag are covered. A reaction
    // clears it only when the script has a lamb, even if the character asked for is absent;
    // without a lamb it is set to true, so that nobody waits for an end that cannot come.
    const struct {
        const char* what;
        const Lines* script;
        bool before;
        CharacterId character;
        ActionKind action;
        bool after;
    } cases[] = {
        {"a reaction", &withWoolly, true, anOldSheep, akYes, false},
        {"resting leaves it set", &withWoolly, true, anOldSheep, akThink, true},
        {"resting leaves it clear", &withWoolly, false, anWoolly, akThink, false},
        {"a character the script lacks", &withWoolly, true, anWolf, akNo, false},
        {"no lamb: no reaction could end", &withoutWoolly, true, anOldSheep, akYes, true},
        {"no lamb, even when cleared before", &withoutWoolly, false, anWoolly, akNo, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(*c.script);
        player->ActionsFinished = c.before;
        player->Play(c.character, c.action);
        EXPECT_EQ(player->ActionsFinished, c.after);
    }
    Load(withoutWoolly);
    EXPECT_FALSE(player->CanEndReactions());
}

TEST_F(AnimationPlayer, playForACharacterTheScriptLacksChangesNoCharacter)
{
    Load(Script({&kSheep, &kWoolly}));
    player->Play(anWolf, akYes);
    for (const auto& c : player->Characters) {
        EXPECT_EQ(c->CurAction, akThink);
        // No update has run, so the layers still show the blank cell from loading. A Play that
        // touched one of them would have shown its frame 0.
        EXPECT_EQ(ShownCell(*c), Cell{});
    }
}

TEST_F(AnimationPlayer, theButterflyWandersByThreeRandomDrawsAfterEachStep)
{
    LoadAll();
    rAnimation& butterfly = Get(anButterFly);
    Rng::SeedForTest(7);
    const int32_t a = Rng::Below(50);
    const int32_t b = Rng::Below(30);
    const int32_t s = Rng::Below(2);
    // The same seed is set again so that the update draws the three numbers just recorded. Their
    // order matters: distance along x, distance along y, then the direction of y, where 1 means
    // down.
    Rng::SeedForTest(7);
    player->Update();
    EXPECT_EQ(butterfly.Layer.X, 100 + a);
    EXPECT_EQ(butterfly.Layer.Y, std::clamp(s == 1 ? 60 + b : 60 - b, 0, 600));
    EXPECT_EQ(Get(anOldSheep).Layer.X, 130);
    // No step, no move.
    const int32_t x = butterfly.Layer.X;
    // One millisecond is less than the 100 ms hold, so there is no step, and the butterfly moves
    // only together with one.
    At(now + 1);
    player->Update();
    EXPECT_EQ(butterfly.Layer.X, x);
}

TEST_F(AnimationPlayer, theButterflyStaysWithinItsBoundsAndTurnsAtThem)
{
    LoadAll();
    rAnimation& butterfly = Get(anButterFly);
    Rng::SeedForTest(11);
    int rightTurns = 0;
    int leftTurns = 0;
    // A step averages about 25 pixels, so 3000 steps cover some 73000, enough to cross the range
    // of roughly 1750 pixels many times. Two turns at either end are therefore a modest demand.
    for (int i = 0; i < 3000; ++i) {
        // This has to be a copy, since Step changes the layer in place and the checks compare both
        // positions.
        const SceneItem before = butterfly.Layer;
        const ActionKind heading = butterfly.CurAction;
        Step();
        const SceneItem& after = butterfly.Layer;
        ASSERT_GE(after.Y, 0);
        ASSERT_LE(after.Y, 600);
        ASSERT_LE(std::abs(after.Y - before.Y), 29);
        if (heading == akRight && butterfly.CurAction == akLeft) {
            ++leftTurns;
            EXPECT_GT(after.X, 1300);
        }
        if (heading == akLeft && butterfly.CurAction == akRight) {
            ++rightTurns;
            EXPECT_EQ(after.X, before.X); // the step out and the step back cancel
            EXPECT_LT(before.X, -450);
        }
        ASSERT_GT(after.X, -550);
        // The turn left comes in the step that passes 1300, and a step is at most 49 pixels, so
        // 1349 is the furthest point.
        ASSERT_LT(after.X, 1350);
    }
    EXPECT_GE(leftTurns, 2);
    EXPECT_GE(rightTurns, 2);
}

TEST_F(AnimationPlayer, aButterflyPlacedAtTheEndsOfTheRangeWandersBackWithoutOverflow)
{
    for (const auto& [place, heading] : {std::pair{"pos=2147483647,0,0", "curact=akright"},
                                         std::pair{"pos=-2147483648,0,0", "curact=akleft"}}) {
        SCOPED_TRACE(place);
        Lines script = kButterfly;
        // Placed before "end", the lines override the position and action set earlier in the
        // block. Each pair heads outwards, away from the range, which is the direction that could
        // overflow.
        script.insert(script.end() - 1, {place, heading});
        Load(script);
        rAnimation& butterfly = Get(anButterFly);
        for (int i = 0; i < 200; ++i) {
            Step();
            // Widening to 64 bits first keeps the absolute value defined even for the lowest
            // 32-bit number. The extra 50 leaves room for one step outwards from the limit.
            ASSERT_LE(std::abs(int64_t(butterfly.Layer.X)), kMaxPosition + 50);
        }
    }
}

TEST_F(AnimationPlayer, updateAllocatesNothing)
{
    LoadAll();
    size_t allocations = 0;
    for (int i = 0; i < 300; ++i) {
        // New reactions every 40 updates take the measurement through starting, looping at the end
        // and resting, with the lamb alternating between its two reactions.
        if (i % 40 == 0) {
            player->Play(anOldSheep, akYes);
            player->Play(anWoolly, i % 80 == 0 ? akYes : akNo);
        }
        At(now + 150);
        // The count is taken right around Update, so allocations made by Play or by the test
        // itself do not enter the sum.
        const size_t before = AllocationCount();
        player->Update();
        allocations += AllocationCount() - before;
    }
    EXPECT_EQ(allocations, 0u);
    for (const auto& c : player->Characters)
        EXPECT_EQ(c->Layer.Sheet, &c->Strip);
}

} // namespace

TEST_F(AnimationPlayer, atAScaleFramesAreCutAtThatManyPixelsAndPlacesStayInSceneUnits)
{
    WriteScript(Script({&kSheep}));
    // The player is built here instead of through Load, which has no way to pass a scale.
    player = std::make_unique<TAnimation>(2.0);
    const rAnimation& sheep = Get(anOldSheep);
    EXPECT_EQ(ShownWidth(sheep.Layer), 8); // the 4 x 3 cell
    EXPECT_EQ(ShownHeight(sheep.Layer), 6);
    for (int step = 1; step <= 3; ++step) {
        Step();
        // The position stays at the script's 130 and is not doubled to 260; only the pixels of the
        // frame grow with the scale.
        EXPECT_EQ(sheep.Layer.X, 130);
        // The middle of the frame lies well inside the cell shown: cell
        // (step, 0) has red 10 + 20 * step and green 10.
        const Rgb middle = ShownPicture(sheep).Pixel(4, 3);
        EXPECT_NEAR(middle.r, 10 + 20 * step, 2) << step;
        EXPECT_NEAR(middle.g, 10, 2) << step;
    }
}
