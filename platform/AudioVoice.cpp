// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AudioVoice.h"

#include "platform/AudioDevice.h"
#include "platform/MonoPcm.h"

namespace {

// A voice is made on an open device, so OpenAL is loaded.
const OpenAl& Al()
{
    return *LoadedOpenAl();
}

} // namespace

std::unique_ptr<AudioVoice> AudioVoice::Create(const MonoPcm& pcm)
{
    // Tested before the device is acquired, so a clip without samples does not open one.
    if (pcm.Samples.empty())
        return nullptr;
    std::shared_ptr<AudioDevice> device = AudioDevice::Acquire();
    if (!device)
        return nullptr;

    Al().GetError(); // start from a clean error state
    ALuint buffer = 0;
    Al().GenBuffers(1, &buffer);
    // Reading the error also clears it, so each check here speaks only for the calls since the
    // last one.
    if (Al().GetError() != AL_NO_ERROR)
        return nullptr;
    // OpenAL copies the samples, so `pcm` may go once this returns. The size is in bytes: 1000
    // samples are passed as 2000.
    Al().BufferData(buffer, AL_FORMAT_MONO16, pcm.Samples.data(),
                 ALsizei(pcm.Samples.size() * sizeof(int16_t)), ALsizei(pcm.Rate));
    ALuint source = 0;
    if (Al().GetError() == AL_NO_ERROR) {
        Al().GenSources(1, &source);
        if (Al().GetError() == AL_NO_ERROR) {
            Al().Sourcei(source, AL_BUFFER, ALint(buffer));
            if (Al().GetError() == AL_NO_ERROR)
                return std::unique_ptr<AudioVoice>(new AudioVoice(std::move(device), buffer, source));
            Al().DeleteSources(1, &source);
        }
    }
    // Reached by each failure after the buffer was made; the source, if there was one, is already
    // gone.
    Al().DeleteBuffers(1, &buffer);
    return nullptr;
}

AudioVoice::AudioVoice(std::shared_ptr<AudioDevice> device, ALuint buffer, ALuint source)
    : device_(std::move(device)), buffer_(buffer), source_(source)
{
}

AudioVoice::~AudioVoice()
{
    // The source goes before the buffer, since OpenAL refuses to delete a buffer still attached to
    // a source. device_ is released only after this body, so the context is still there for these
    // calls.
    Al().SourceStop(source_);
    Al().DeleteSources(1, &source_);
    Al().DeleteBuffers(1, &buffer_);
}

void AudioVoice::Start(uint32_t sample)
{
    Al().SourceStop(source_);
    // On a stopped source the offset is kept and taken up by the next play.
    Al().Sourcei(source_, AL_SAMPLE_OFFSET, ALint(sample));
    Al().SourcePlay(source_);
}

void AudioVoice::Halt()
{
    Al().SourceStop(source_);
}

bool AudioVoice::Sounding() const
{
    // If the query fails the value stays as set here, and the voice counts as silent.
    ALint state = AL_STOPPED;
    Al().GetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

uint32_t AudioVoice::Sample() const
{
    // A source that has played through reports offset 0, which is why AudioClip::PositionMs reads
    // this before Sounding.
    ALint sample = 0;
    Al().GetSourcei(source_, AL_SAMPLE_OFFSET, &sample);
    return sample > 0 ? uint32_t(sample) : 0;
}
