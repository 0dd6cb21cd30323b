// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/TSound.h"

#include "platform/AppError.h"
#include "platform/Ticks.h"
#include "sound/WavFile.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Checks which clip TSound plays for a character and action by how long it sounds. The fixture
// freezes the shared tick clock and writes a tone for each table row; only then may a test
// construct a TSound, because construction fails on a missing or unreadable clip. The tests then
// call Play, move the clock and ask AllFinished, which turns true on the tick where the last
// sounding clip ends.
constexpr uint32_t kStart = 100000; // tick at which each test begins

struct ClipFile {
    CharacterId character;
    ActionKind action;
    const char* file;
    uint32_t lengthMs; // each its own, so a length tells which clip played
};

// A new row needs a length of its own: if a pair played another row's clip, the checks one
// millisecond before the end and at the end could not both pass.
const ClipFile kClips[] = {
    {anOldSheep, akYes, "OldSheepYes.wav", 100},
    {anOldSheep, akNo, "OldSheepNo.wav", 200},
    {anWoolly, akThink, "WoollyThink.wav", 300},
    {anWoolly, akYes, "WoollyYes.wav", 400},
    {anWoolly, akNo, "WoollyNo.wav", 500},
    {anWolf, akYes, "WolfYes.wav", 600},
    {anWolf, akNo, "WolfNo.wav", 700},
};

class TSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ticks::FreezeForTest(kStart);
        WriteClips();
    }
    void TearDown() override { Ticks::ResetForTest(); }

    // Also called by the construction test before each case, to restore the files that the case
    // before removed or spoiled.
    void WriteClips()
    {
        for (const ClipFile& clip : kClips)
            WriteWav(dir.File("Sound", clip.file), Tone(clip.lengthMs));
    }
    static void At(uint32_t msAfterStart) { Ticks::FreezeForTest(kStart + msAfterStart); }

    // A TSound cannot be a member beside this one: members are constructed before SetUp, when the
    // clips are not yet written.
    TempAppDir dir;
};

TEST_F(TSoundTest, AllFinishedRightAfterCreation)
{
    TSound sound;
    EXPECT_TRUE(sound.AllFinished());
}

TEST_F(TSoundTest, EachPairPlaysItsOwnClipToItsEnd)
{
    TSound sound;
    uint32_t now = 0;
    for (const ClipFile& clip : kClips) {
        // The step exceeds the longest clip, 700 ms, so each clip is over before the next starts.
        // The third row plays at 3000, still sounds at 3299 and is finished at 3300.
        now += 1000;
        At(now);
        sound.Play(clip.character, clip.action);
        EXPECT_FALSE(sound.AllFinished()) << clip.file;
        At(now + clip.lengthMs - 1);
        EXPECT_FALSE(sound.AllFinished()) << clip.file;
        At(now + clip.lengthMs);
        EXPECT_TRUE(sound.AllFinished()) << clip.file;
    }
}

TEST_F(TSoundTest, PairsWithoutAClipPlayNothing)
{
    TSound sound;
    for (CharacterId character : {anButterFly, anOldSheep, anWolf, anWoolly})
        for (ActionKind action : {akRight, akLeft})
            sound.Play(character, action);
    for (ActionKind action : {akRight, akLeft, akThink, akYes, akNo})
        sound.Play(anButterFly, action);
    sound.Play(anOldSheep, akThink);
    sound.Play(anWolf, akThink);
    // The clock has not moved since the calls, so any clip started by one of them would still be
    // sounding here.
    EXPECT_TRUE(sound.AllFinished());
}

TEST_F(TSoundTest, PlayOfASoundingClipStartsItAgain)
{
    TSound sound;
    sound.Play(anWolf, akNo); // 700 ms
    At(500);
    sound.Play(anWolf, akNo);
    // The first run would end here; the restart at 500 moves the end to 500 + 700 = 1200.
    At(700);
    EXPECT_FALSE(sound.AllFinished());
    At(1199);
    EXPECT_FALSE(sound.AllFinished());
    At(1200);
    EXPECT_TRUE(sound.AllFinished());
}

TEST_F(TSoundTest, ClipsOfDifferentCharactersSoundTogether)
{
    TSound sound;
    sound.Play(anWolf, akNo); // 700 ms
    At(50);
    sound.Play(anOldSheep, akYes); // 100 ms, over the wolf
    // The sheep's clip ends at 50 + 100 = 150, so only the wolf's can keep AllFinished false.
    At(150);
    EXPECT_FALSE(sound.AllFinished()) << "the wolf goes on";
    At(699);
    EXPECT_FALSE(sound.AllFinished());
    At(700);
    EXPECT_TRUE(sound.AllFinished());
}

// A bad clip stops the construction; when several are bad, the first in
// table order is the one reported.
TEST_F(TSoundTest, AMissingOrUnreadableClipFailsTheConstruction)
{
    const char* const missing = "System error : No such file or directory.";
    const char* const notSound = "Format not recognised.";
    // The last two rows have two bad clips each. The earlier one is spoiled in one row and missing
    // in the other, so position decides which is reported, not the kind of failure.
    const struct {
        const char* removed;
        const char* spoiled;
        const char* reported; // the clip the message names
        const char* message;
    } cases[] = {
        {"OldSheepYes.wav", nullptr, "OldSheepYes.wav", missing},
        {"WoollyThink.wav", nullptr, "WoollyThink.wav", missing},
        {"WolfNo.wav", nullptr, "WolfNo.wav", missing},
        {nullptr, "WoollyNo.wav", "WoollyNo.wav", notSound},
        {"WolfYes.wav", "OldSheepNo.wav", "OldSheepNo.wav", notSound},
        {"WoollyYes.wav", "WolfNo.wav", "WoollyYes.wav", missing},
    };
    for (const auto& c : cases) {
        WriteClips();
        if (c.removed)
            std::remove(dir.File("Sound", c.removed).c_str());
        if (c.spoiled)
            dir.WriteBytes("Sound", c.spoiled, "not a sound");
        try {
            TSound sound;
            ADD_FAILURE() << "opened without " << (c.removed ? c.removed : c.spoiled);
        } catch (const AppError& error) {
            EXPECT_EQ(error.what(), dir.File("Sound", c.reported) + ": " + c.message)
                << (c.removed ? c.removed : c.spoiled);
        }
    }
}

} // namespace
