// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 16-bit PCM wave files for the sound tests, written and read without the
// game's decoder so that the tests check it from outside.
struct WavData {
    uint32_t Rate = 0;
    uint16_t Channels = 1;
    std::vector<int16_t> Samples; // interleaved when Channels > 1
};

// Writes `data`; returns false when the file cannot be written.
bool WriteWav(const std::string& path, const WavData& data);
// A tone of `ms` milliseconds at a fixed loudness, mono.
WavData Tone(uint32_t ms, uint32_t rate = 22050);
// Reads a 16-bit PCM file; Rate stays 0 when the file is not one.
WavData ReadWav(const std::string& path);

// The first and one past the last sample louder than `threshold`, as
// milliseconds from the start of the data; {0, 0} for silence.
struct SoundSpan {
    double BeginMs = 0;
    double EndMs = 0;
    double LengthMs() const { return EndMs - BeginMs; }
};
SoundSpan AudibleSpan(const WavData& data, int threshold);
// The stretches louder than `threshold`, split where it is quiet for longer
// than `gapMs`.
std::vector<SoundSpan> Bursts(const WavData& data, int threshold, double gapMs);
int Peak(const WavData& data);
