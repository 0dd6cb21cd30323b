// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AudioClip.h"
#include "sound/TSound.h"
#include "sound/WavFile.h"
#include "support/TempAppDir.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

// Where OpenAL Soft's wave-file backend writes the mix: mono 16-bit at the
// clips' own rate, so the output can be set beside the clip sample for sample.
// The file is complete once the device closes, that is once the last clip is
// gone.
const std::string& OutputFile()
{
    static QTemporaryDir dir;
    static const std::string path = dir.path().toStdString() + "/mix.wav";
    return path;
}

class WaveOutput : public ::testing::Environment {
public:
    void SetUp() override
    {
        const std::string conf = OutputFile() + ".conf";
        std::ofstream(conf) << "[general]\nchannels = mono\nsample-type = int16\nfrequency = 22050\n"
                            << "[wave]\nfile = " << OutputFile() << "\n";
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }
};

const auto* const kWaveOutput = ::testing::AddGlobalTestEnvironment(new WaveOutput);

constexpr int kAudible = 650; // about 2% of full scale
constexpr double kToleranceMs = 20;

// Waits in real time (the clips are short) until `done`; false after `limitMs`.
template <class Done>
bool WaitFor(Done done, int limitMs = 5000)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(WaveOutputTest, AGameClipSoundsForItsWholeLength)
{
    TempAppDir dir;
    dir.CopyGameData();
    const WavData clip = ReadWav(dir.File("Sound", "WoollyYes.wav"));
    ASSERT_EQ(clip.Rate, 22050u) << "the game's clips are 16-bit PCM at 22050 Hz";
    {
        TSound sound;
        sound.Play(anWoolly, akYes);
        EXPECT_FALSE(sound.AllFinished());
        EXPECT_TRUE(WaitFor([&] { return sound.AllFinished(); }));
    }
    const WavData mix = ReadWav(OutputFile());
    ASSERT_EQ(mix.Rate, clip.Rate);
    EXPECT_GT(Peak(mix), Peak(clip) / 2) << "the output is not silence";
    EXPECT_LE(Peak(mix), Peak(clip) * 11 / 10);
    EXPECT_NEAR(AudibleSpan(mix, kAudible).LengthMs(), AudibleSpan(clip, kAudible).LengthMs(), kToleranceMs);
}

TEST(WaveOutputTest, PlayFromTheMiddleSoundsTheRestAndEndsAtTheLength)
{
    TempAppDir dir;
    const std::string path = dir.File("Sound", "Tone.wav");
    ASSERT_TRUE(WriteWav(path, Tone(600)));
    {
        AudioClip clip(path);
        clip.Seek(300);
        clip.Play();
        const uint32_t first = clip.PositionMs();
        EXPECT_GE(first, 300u);
        EXPECT_LT(first, 600u);
        EXPECT_TRUE(WaitFor([&] { return clip.PositionMs() == clip.LengthMs(); }));
        EXPECT_EQ(clip.LengthMs(), 600u);
    }
    const WavData mix = ReadWav(OutputFile());
    EXPECT_NEAR(AudibleSpan(mix, kAudible).LengthMs(), 300, kToleranceMs);
}

// What TSound::Play does to a clip that is still sounding.
TEST(WaveOutputTest, StopSeekToZeroAndPlayStartASoundingClipAgain)
{
    // A 100 ms tone, then 600 ms of silence: started again in its silence,
    // the clip sounds its tone a second time.
    WavData beepThenQuiet = Tone(100);
    beepThenQuiet.Samples.resize(beepThenQuiet.Samples.size() * 7, 0);
    TempAppDir dir;
    const std::string path = dir.File("Sound", "Beep.wav");
    ASSERT_TRUE(WriteWav(path, beepThenQuiet));
    {
        AudioClip clip(path);
        clip.Play();
        // Waits on the clip's own position: on a busy machine the mixer may
        // lag behind the wall clock.
        ASSERT_TRUE(WaitFor([&] { return clip.PositionMs() >= 200; }));
        ASSERT_LT(clip.PositionMs(), clip.LengthMs()) << "still sounding when started again";
        clip.Stop();
        clip.Seek(0);
        clip.Play();
        EXPECT_TRUE(WaitFor([&] { return clip.PositionMs() == clip.LengthMs(); }));
    }
    const std::vector<SoundSpan> bursts = Bursts(ReadWav(OutputFile()), kAudible, 50);
    ASSERT_EQ(bursts.size(), 2u);
    for (const SoundSpan& burst : bursts)
        EXPECT_NEAR(burst.LengthMs(), 100, kToleranceMs);
}

} // namespace
