// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AudioLibraries.h"

#include <memory>

// The process's one audio output: an OpenAL device with its context, made
// current. Every open clip holds it; it opens with the first clip and closes
// after the last. Only the audio files of this folder include this header.
class AudioDevice {
public:
    // The open device, opening it when no clip holds it. Null when the machine
    // has no audio output; then it is not tried again, and clips stay silent.
    static std::shared_ptr<AudioDevice> Acquire();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    AudioDevice(ALCdevice* device, ALCcontext* context);

    ALCdevice* device_;
    ALCcontext* context_;
};
