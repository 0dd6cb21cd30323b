// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AudioDevice.h"

namespace {

// Shares one OpenAL device and context among its holders: openDevice only watches them, so the
// last holder's release closes the output and a later Acquire opens it again.
std::weak_ptr<AudioDevice> openDevice;
// Probing a machine without sound is slow and noisy; once is enough.
bool noOutput = false;

} // namespace

std::shared_ptr<AudioDevice> AudioDevice::Acquire()
{
    if (auto device = openDevice.lock())
        return device;
    if (noOutput)
        return nullptr;

    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    // A failure at any of the three steps ends here, releasing the context before its device.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
        noOutput = true;
        return nullptr;
    }
    std::shared_ptr<AudioDevice> shared(new AudioDevice(device, context));
    openDevice = shared;
    return shared;
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context)
{
}

AudioDevice::~AudioDevice()
{
    // A context has to stop being current before it is destroyed, and the device closes last.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}
