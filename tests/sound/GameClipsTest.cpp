// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own voice clips, as the build lays them out: short enough that
// the reactions of one answer, half a second apart, do not talk over each
// other; the resting clip, heard every few seconds, well below the voices;
// no clicks at either end. (tools/measure_clips.py gives the full loudness
// figures; these checks need no loudness model.)
#include "sound/WavFile.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

constexpr const char* kReactions[] = {"OldSheepYes.wav", "OldSheepNo.wav", "WoollyYes.wav",
                                      "WoollyNo.wav",    "WolfYes.wav",    "WolfNo.wav"};
constexpr const char* kResting = "WoollyThink.wav";
constexpr int kAudible = 328;        // 1% of full scale
constexpr int kEdgeSamples = 22;     // 1 ms at 22050 Hz
constexpr int kEdgeLimit = 655;      // 2% of full scale: a fade, not a step
constexpr int kPeakLimit = 29204;    // -1 dBFS

// Mean power of the stretch that sounds, in dB of full scale.
double SoundingLevelDb(const WavData& clip)
{
    const SoundSpan span = AudibleSpan(clip, kAudible);
    const size_t begin = size_t(span.BeginMs * clip.Rate / 1000);
    const size_t end = std::min(clip.Samples.size(), size_t(span.EndMs * clip.Rate / 1000));
    double sum = 0;
    for (size_t i = begin; i < end; ++i)
        sum += double(clip.Samples[i]) * clip.Samples[i];
    const double mean = end > begin ? sum / double(end - begin) : 0;
    return 10 * std::log10(std::max(mean, 1.0) / (32768.0 * 32768.0));
}

class GameClips : public ::testing::Test {
protected:
    void SetUp() override { dir.CopyGameData(); }
    WavData Read(const char* name) const { return ReadWav(dir.File("Sound", name)); }

    TempAppDir dir;
};

TEST_F(GameClips, everyReactionIsShortEnoughNotToTalkOverTheNext)
{
    for (const char* name : kReactions) {
        const WavData clip = Read(name);
        ASSERT_EQ(clip.Rate, 22050u) << name;
        EXPECT_LE(clip.Samples.size() * 1000 / clip.Rate, 600u) << name;
    }
}

TEST_F(GameClips, everyClipFadesInAndOutAndKeepsHeadroom)
{
    std::vector<const char*> all(std::begin(kReactions), std::end(kReactions));
    all.push_back(kResting);
    for (const char* name : all) {
        const WavData clip = Read(name);
        ASSERT_GT(clip.Samples.size(), size_t(2 * kEdgeSamples)) << name;
        for (int i = 0; i < kEdgeSamples; ++i) {
            EXPECT_LE(std::abs(clip.Samples[i]), kEdgeLimit) << name << " sample " << i;
            EXPECT_LE(std::abs(clip.Samples[clip.Samples.size() - 1 - i]), kEdgeLimit) << name << " from the end " << i;
        }
        EXPECT_LE(Peak(clip), kPeakLimit) << name;
    }
}

TEST_F(GameClips, theRestingClipIsWellBelowEveryVoice)
{
    const double resting = SoundingLevelDb(Read(kResting));
    for (const char* name : kReactions)
        EXPECT_GE(SoundingLevelDb(Read(name)) - resting, 8.0) << name;
}

} // namespace
