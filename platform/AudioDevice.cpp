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

    const OpenAl* al = LoadedOpenAl();
    ALCdevice* device = al != nullptr ? al->OpenDevice(nullptr) : nullptr;
    ALCcontext* context = device ? al->CreateContext(device, nullptr) : nullptr;
    if (!context || !al->MakeContextCurrent(context)) {
        if (context)
            al->DestroyContext(context);
        if (device)
            al->CloseDevice(device);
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
    // A device was opened, so OpenAL is loaded.
    const OpenAl& al = *LoadedOpenAl();
    al.MakeContextCurrent(nullptr);
    al.DestroyContext(context_);
    al.CloseDevice(device_);
}
