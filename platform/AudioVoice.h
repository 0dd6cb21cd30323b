// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AudioLibraries.h"

#include <cstdint>
#include <memory>

class AudioDevice;
struct MonoPcm;

// One clip's samples on the audio device: an OpenAL buffer holding them and a
// source that plays them. Positions are in samples.
class AudioVoice {
public:
    // Null when there is no audio output, nothing to play, or the device
    // cannot take another clip.
    static std::unique_ptr<AudioVoice> Create(const MonoPcm& pcm);

    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Starts playing from `sample` and returns at once.
    void Start(uint32_t sample);
    void Halt();
    // False once the samples have played through, were halted, or would not start.
    bool Sounding() const;
    // The sample in play while sounding.
    uint32_t Sample() const;

private:
    AudioVoice(std::shared_ptr<AudioDevice> device, ALuint buffer, ALuint source);

    std::shared_ptr<AudioDevice> device_; // outlives buffer_ and source_
    ALuint buffer_;
    ALuint source_;
};
