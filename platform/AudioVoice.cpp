// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AudioVoice.h"

#include "platform/AudioDevice.h"
#include "platform/MonoPcm.h"

// Puts a clip's samples into an OpenAL buffer and plays them through a source. Create makes the
// two in order, checks the error state after each step, and on failure undoes the earlier steps
// and returns null. A finished voice shares ownership of the device, so the context outlives the
// buffer and source that the destructor deletes.
std::unique_ptr<AudioVoice> AudioVoice::Create(const MonoPcm& pcm)
{
    if (pcm.Samples.empty())
        return nullptr;
    std::shared_ptr<AudioDevice> device = AudioDevice::Acquire();
    if (!device)
        return nullptr;

    alGetError(); // start from a clean error state
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR)
        return nullptr;
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.Samples.data(),
                 ALsizei(pcm.Samples.size() * sizeof(int16_t)), ALsizei(pcm.Rate));
    ALuint source = 0;
    if (alGetError() == AL_NO_ERROR) {
        alGenSources(1, &source);
        if (alGetError() == AL_NO_ERROR) {
            alSourcei(source, AL_BUFFER, ALint(buffer));
            if (alGetError() == AL_NO_ERROR)
                return std::unique_ptr<AudioVoice>(new AudioVoice(std::move(device), buffer, source));
            // The source goes first: OpenAL refuses to delete a buffer that is still attached to
            // one.
            alDeleteSources(1, &source);
        }
    }
    alDeleteBuffers(1, &buffer);
    return nullptr;
}

AudioVoice::AudioVoice(std::shared_ptr<AudioDevice> device, ALuint buffer, ALuint source)
    : device_(std::move(device)), buffer_(buffer), source_(source)
{
}

AudioVoice::~AudioVoice()
{
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    alDeleteBuffers(1, &buffer_);
}

void AudioVoice::Start(uint32_t sample)
{
    // Stopping first makes a repeated Start begin at `sample` even while the source is playing.
    alSourceStop(source_);
    // On a stopped source the offset is kept and taken up by the next play.
    alSourcei(source_, AL_SAMPLE_OFFSET, ALint(sample));
    alSourcePlay(source_);
}

void AudioVoice::Halt()
{
    alSourceStop(source_);
}

bool AudioVoice::Sounding() const
{
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

uint32_t AudioVoice::Sample() const
{
    ALint sample = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &sample);
    // A negative offset would become a huge number when cast to unsigned.
    return sample > 0 ? uint32_t(sample) : 0;
}
