// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AudioClip.h"

#include "platform/AudioVoice.h"
#include "platform/MonoPcm.h"
#include "platform/Ticks.h"

#include <algorithm>

AudioClip::AudioClip(const std::string& path)
{
    const MonoPcm pcm = LoadMonoPcm(path);
    rate_ = pcm.Rate;
    lengthMs_ = MsAt(uint32_t(std::min<size_t>(pcm.Samples.size(), UINT32_MAX)));
    voice_ = AudioVoice::Create(pcm);
}

AudioClip::~AudioClip() = default;

uint32_t AudioClip::PositionMs()
{
    if (!playing_)
        return restMs_;
    if (voice_) {
        // The place first, then whether it still sounds: a clip that ends
        // between the two reads counts as played through, not as at 0.
        const uint32_t sample = voice_->Sample();
        if (voice_->Sounding())
            return std::min(MsAt(sample), lengthMs_);
    } else {
        // Unsigned difference: survives the tick counter's wrap-around.
        const uint32_t elapsed = Ticks::Now() - startTick_;
        if (elapsed < lengthMs_ - startMs_)
            return startMs_ + elapsed;
    }
    // Played through. Settled here, so that a silent clip left alone for
    // 49 days does not seem to start over when the counter wraps.
    playing_ = false;
    restMs_ = lengthMs_;
    return restMs_;
}

void AudioClip::Play()
{
    Stop();
    if (restMs_ >= lengthMs_)
        return; // at the end: nothing left to play
    playing_ = true;
    startMs_ = restMs_;
    startTick_ = Ticks::Now();
    if (voice_)
        voice_->Start(SampleAt(startMs_));
}

void AudioClip::Stop()
{
    if (!playing_)
        return;
    restMs_ = PositionMs();
    playing_ = false;
    if (voice_)
        voice_->Halt();
}

void AudioClip::Seek(uint32_t ms)
{
    Stop();
    restMs_ = std::min(ms, lengthMs_);
}

uint32_t AudioClip::SampleAt(uint32_t ms) const
{
    return uint32_t(uint64_t(ms) * rate_ / 1000u);
}

uint32_t AudioClip::MsAt(uint32_t sample) const
{
    return uint32_t(uint64_t(sample) * 1000u / rate_);
}
