// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// Builds and parses wave files byte by byte, makes test tones and measures where and how loudly a
// clip sounds. Numbers are stored low byte first through shifts, so the host's byte order does not
// matter. WriteWav assembles the whole file in memory before writing it, while ReadWav walks the
// chunks until it has the samples. The measuring functions work on the resulting WavData and turn
// frame indices into milliseconds through its rate.
void Put32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

void Put16(std::string& out, uint16_t value)
{
    out += char(value & 0xFF);
    out += char(value >> 8);
}

uint32_t Get32(const std::string& in, size_t at)
{
    uint32_t value = 0;
    // The cast to uint8_t keeps bytes of 0x80 and above from being sign-extended over the bits
    // already gathered.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | uint8_t(in[at + size_t(i)]);
    return value;
}

uint16_t Get16(const std::string& in, size_t at)
{
    return uint16_t(uint8_t(in[at]) | (uint8_t(in[at + 1]) << 8));
}

constexpr uint16_t kPcm = 1;
constexpr uint16_t kExtensible = 0xFFFE;

} // namespace

bool WriteWav(const std::string& path, const WavData& data)
{
    const uint32_t dataBytes = uint32_t(data.Samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, kPcm);
    Put16(out, data.Channels);
    Put32(out, data.Rate);
    Put32(out, data.Rate * data.Channels * 2);
    Put16(out, uint16_t(data.Channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (int16_t sample : data.Samples)
        Put16(out, uint16_t(sample));
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), std::streamsize(out.size()));
    return bool(file);
}

WavData Tone(uint32_t ms, uint32_t rate)
{
    WavData data;
    data.Rate = rate;
    // The product is taken in 64 bits because 200000 ms at 22050 Hz already exceeds 32. Part
    // samples are dropped; 600 ms gives 13230.
    const size_t count = size_t(uint64_t(ms) * rate / 1000);
    for (size_t i = 0; i < count; ++i)
        data.Samples.push_back(int16_t(12000 * std::sin(2 * M_PI * 440.0 * double(i) / rate)));
    return data;
}

WavData ReadWav(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    WavData data;
    if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0)
        return data;
    bool pcm16 = false;
    uint32_t rate = 0;
    for (size_t at = 12; at + 8 <= in.size();) {
        const std::string id = in.substr(at, 4);
        // A chunk claiming more than the file holds is cut to the bytes present. The loop
        // condition keeps the subtraction from going below zero.
        const size_t size = std::min<size_t>(Get32(in, at + 4), in.size() - at - 8);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16) {
            const uint16_t tag = Get16(in, body);
            data.Channels = Get16(in, body + 2);
            rate = Get32(in, body + 4);
            pcm16 = (tag == kPcm || tag == kExtensible) && Get16(in, body + 14) == 16;
        } else if (id == "data" && pcm16) {
            // Rate is set only here, so a file without a 16-bit format chunk ahead of its data
            // returns with Rate 0.
            data.Rate = rate;
            for (size_t i = 0; i + 1 < size; i += 2)
                data.Samples.push_back(int16_t(Get16(in, body + i)));
            return data;
        }
        // Chunks are padded to even length: a body of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    return data;
}

SoundSpan AudibleSpan(const WavData& data, int threshold)
{
    const size_t frames = data.Samples.size() / data.Channels;
    // These starting values cross over, so silence or empty data leaves first >= last and returns
    // before the division by Rate.
    size_t first = frames, last = 0;
    for (size_t i = 0; i < data.Samples.size(); ++i) {
        if (std::abs(int(data.Samples[i])) > threshold) {
            first = std::min(first, i / data.Channels);
            // At 8000 Hz, loud frames 80 to 159 give first 80 and last 160, a span of 10 to 20 ms.
            last = i / data.Channels + 1;
        }
    }
    if (first >= last)
        return {};
    return {1000.0 * double(first) / data.Rate, 1000.0 * double(last) / data.Rate};
}

std::vector<SoundSpan> Bursts(const WavData& data, int threshold, double gapMs)
{
    std::vector<SoundSpan> bursts;
    for (size_t i = 0; i < data.Samples.size(); ++i) {
        if (std::abs(int(data.Samples[i])) <= threshold)
            continue;
        const double ms = 1000.0 * double(i / data.Channels) / data.Rate;
        // The gap runs from the end of the last loud frame, and one of exactly gapMs does not
        // split.
        if (bursts.empty() || ms - bursts.back().EndMs > gapMs)
            bursts.push_back({ms, ms});
        bursts.back().EndMs = ms + 1000.0 / data.Rate;
    }
    return bursts;
}

int Peak(const WavData& data)
{
    int peak = 0;
    // Widening to int first lets -32768 count as 32768, which int16_t cannot hold.
    for (int16_t sample : data.Samples)
        peak = std::max(peak, std::abs(int(sample)));
    return peak;
}
