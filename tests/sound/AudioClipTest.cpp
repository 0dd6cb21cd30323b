// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AudioClip.h"

#include "platform/AppError.h"
#include "platform/MonoPcm.h"
#include "platform/Ticks.h"
#include "sound/WavFile.h"
#include "support/ErrorOf.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Checks clip timing against a tick clock that the tests freeze and move by hand, so positions are
// compared to the exact millisecond without waiting. The timing tests write a wave file into a
// temporary directory, open an AudioClip on it, then step the clock between calls to Play, Stop,
// Seek and PositionMs. That clock is static state shared by all tests, so the fixture sets it
// before each one and resets it afterwards. The remaining tests cover files that fail to open, and
// decoding from memory compared with decoding from disk.
constexpr uint32_t kStart = 100000; // tick at which each test begins

class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override { Ticks::FreezeForTest(kStart); }
    void TearDown() override { Ticks::ResetForTest(); }

    // A clip of a plain tone, `ms` long.
    std::string ToneFile(uint32_t ms)
    {
        // The name is fixed, so a second call in the same test overwrites the first tone.
        const std::string path = dir.File("Sound", "Tone.wav");
        WriteWav(path, Tone(ms));
        return path;
    }
    // Counts from kStart, not from the previous call: At(300) after At(100) moves the clock on by
    // 200 ms.
    static void At(uint32_t msAfterStart) { Ticks::FreezeForTest(kStart + msAfterStart); }

    TempAppDir dir;
};

struct LengthCase {
    uint32_t rate;
    uint16_t channels;
    size_t frames;
    uint32_t lengthMs;
};

TEST_F(AudioClipTest, LengthIsTheDurationInWholeMilliseconds)
{
    // Length depends on frames, not samples: 5000 frames of 6 channels hold 30000 samples but last
    // 5000 * 1000 / 8000 = 625 ms. A clip without frames must still open, with length 0.
    const LengthCase cases[] = {
        {22050, 1, 22050, 1000},
        {8000, 1, 4004, 500},  // 500.5 ms
        {44100, 2, 44100 / 4, 250},
        {8000, 6, 5000, 625}, // read in blocks of whole frames, the last one short
        {11025, 1, 0, 0},
    };
    for (const LengthCase& c : cases) {
        WavData data;
        data.Rate = c.rate;
        data.Channels = c.channels;
        data.Samples.assign(c.frames * c.channels, 1000);
        const std::string path = dir.File("Sound", "Clip.wav");
        // Every case reuses one path, so a failed write would leave the previous case's clip to be
        // measured; hence the assertion.
        ASSERT_TRUE(WriteWav(path, data));
        AudioClip clip(path);
        EXPECT_EQ(clip.LengthMs(), c.lengthMs) << c.rate << " Hz, " << c.frames << " frames";
        EXPECT_EQ(clip.PositionMs(), 0u);
    }
}

TEST_F(AudioClipTest, PlayRunsToTheEndAndStaysThere)
{
    AudioClip clip(ToneFile(600));
    clip.Play();
    EXPECT_EQ(clip.PositionMs(), 0u);
    At(250);
    EXPECT_EQ(clip.PositionMs(), 250u);
    At(599);
    EXPECT_EQ(clip.PositionMs(), 599u);
    At(600);
    EXPECT_EQ(clip.PositionMs(), 600u);
    At(60000);
    EXPECT_EQ(clip.PositionMs(), 600u);
}

TEST_F(AudioClipTest, StopHoldsThePositionAndPlayGoesOnFromIt)
{
    AudioClip clip(ToneFile(600));
    clip.Play();
    At(200);
    clip.Stop();
    At(5000);
    EXPECT_EQ(clip.PositionMs(), 200u);
    clip.Play();
    // The 4800 ms spent stopped do not count: 200 ms before the stop plus 300 ms since the second
    // Play make 500.
    At(5300);
    EXPECT_EQ(clip.PositionMs(), 500u);
    At(5400);
    EXPECT_EQ(clip.PositionMs(), 600u);
}

TEST_F(AudioClipTest, SeekStopsAndMovesWithinTheClip)
{
    AudioClip clip(ToneFile(600));
    clip.Play();
    At(100);
    clip.Seek(450);
    // Had the clip kept playing, it would have reached 450 + 200 ms by now and read 600, its end.
    At(300);
    EXPECT_EQ(clip.PositionMs(), 450u) << "seeking stops the clip";
    clip.Seek(9999);
    EXPECT_EQ(clip.PositionMs(), 600u);
    clip.Play();
    At(400);
    EXPECT_EQ(clip.PositionMs(), 600u) << "a clip at its end has nothing to play";
    clip.Seek(0);
    clip.Play();
    At(500);
    EXPECT_EQ(clip.PositionMs(), 100u);
}

TEST_F(AudioClipTest, PlayingAgainGoesOnFromWhereItIs)
{
    AudioClip clip(ToneFile(600));
    clip.Play();
    At(200);
    // A restart from the beginning would read 100 at the last check instead of 300.
    clip.Play();
    At(300);
    EXPECT_EQ(clip.PositionMs(), 300u);
}

TEST_F(AudioClipTest, KeepsTimeAcrossTheTickCounterWrap)
{
    AudioClip clip(ToneFile(600));
    Ticks::FreezeForTest(0xFFFFFF00u);
    clip.Play();
    // The counter passes zero between the two ticks: 0x100 up to the wrap and 0x100 after it make
    // 512. Only an unsigned difference gives that. The tick 0x158 below makes 256 + 344 = 600,
    // exactly the end.
    Ticks::FreezeForTest(0x00000100u); // 512 ms later
    EXPECT_EQ(clip.PositionMs(), 512u);
    Ticks::FreezeForTest(0x00000158u);
    EXPECT_EQ(clip.PositionMs(), 600u);
}

TEST_F(AudioClipTest, StaysAtItsEndWhenLeftAloneForLong)
{
    AudioClip clip(ToneFile(600));
    clip.Play();
    At(1000);
    // This read lets the clip notice its end while the elapsed time still shows it; after the
    // counter's full turn the difference alone would give 100.
    EXPECT_EQ(clip.PositionMs(), 600u);
    // A whole turn of the 32-bit counter later, the same elapsed time as 100 ms.
    Ticks::FreezeForTest(kStart + 100);
    EXPECT_EQ(clip.PositionMs(), 600u);
}

// The path comes first, so the error box says which clip is missing.
TEST_F(AudioClipTest, AMissingOrUnreadableFileFailsWithItsPathAndTheDecodersDescription)
{
    WriteWav(dir.File("Sound", "Whole.wav"), Tone(100));
    // The header written by WriteWav takes 12 bytes for RIFF and 24 for the format chunk, so the
    // first 36 bytes stop just before the data chunk.
    const std::string wave = dir.ReadBytes("Sound", "Whole.wav");
    const struct {
        const char* what;
        std::optional<std::string> bytes; // none: no file at all
        const char* message;
    } cases[] = {
        {"missing", std::nullopt, "System error : No such file or directory."},
        {"empty", "", "Format not recognised."},
        {"text", "Hello, this is not a wave file.", "Format not recognised."},
        {"cut after its format", wave.substr(0, 36), "Error in WAV file. No 'data' chunk marker."},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.what) + ".wav";
        if (c.bytes)
            dir.WriteBytes("Sound", name, *c.bytes);
        try {
            AudioClip clip(dir.File("Sound", name));
            ADD_FAILURE() << c.what << ": opened";
        } catch (const AppError& error) {
            EXPECT_EQ(error.what(), dir.File("Sound", name) + ": " + c.message) << c.what;
        }
    }
}

} // namespace

TEST(MonoPcm, decodesBytesInMemoryAsFromTheFile)
{
    TempAppDir dir;
    // Three stereo frames, each averaged into one mono sample: (100 + 300) / 2 = 200, (-50 - 150)
    // / 2 = -100 and (7 + 9) / 2 = 8.
    WavData stereo{8000, 2, {100, 300, -50, -150, 7, 9}};
    WriteWav(dir.File("Sound", "Stereo.wav"), stereo);
    const std::string bytes = dir.ReadBytes("Sound", "Stereo.wav");
    const MonoPcm decoded = DecodeMonoPcm(bytes, "Stereo.wav");
    EXPECT_EQ(decoded.Rate, 8000u);
    EXPECT_EQ(decoded.Samples, (std::vector<int16_t>{200, -100, 8}));
    EXPECT_EQ(decoded.Samples, LoadMonoPcm(dir.File("Sound", "Stereo.wav")).Samples);
    // No file of this name is written; the second argument serves as the prefix of the error
    // message.
    EXPECT_EQ(ErrorOf([&] { DecodeMonoPcm("not a wave", "Bad.wav"); }), "Bad.wav: Format not recognised.");
    for (const std::string& bad : {std::string(), bytes.substr(0, 36)})
        EXPECT_THROW(DecodeMonoPcm(bad, "Bad.wav"), AppError);
}
