// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class AudioVoice;

// One sound file, opened whole, with the controls of a media player: play
// from the current position without waiting, stop, seek, and position and
// length in milliseconds. A clip that has played through stands at its end,
// its position equal to its length; so does one seeked or played past it.
//
// The clip sounds on the process's audio device. Without one (a machine with
// no audio output) it plays silently and keeps its timing on the tick clock,
// so its positions run as if it sounded.
class AudioClip {
public:
    // Throws AppError naming the path, then the decoder's description, when
    // the file is missing or unreadable.
    explicit AudioClip(const std::string& path);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    uint32_t LengthMs() const { return lengthMs_; }
    uint32_t PositionMs();

    // Plays from the current position to the end; returns at once.
    void Play();
    // Stops where it is.
    void Stop();
    // Stops and moves to `ms` (at most the length).
    void Seek(uint32_t ms);

private:
    uint32_t SampleAt(uint32_t ms) const;
    uint32_t MsAt(uint32_t sample) const;

    uint32_t rate_;     // samples per second
    uint32_t lengthMs_;
    std::unique_ptr<AudioVoice> voice_; // null: silent, timed on the tick clock
    bool playing_ = false;
    uint32_t restMs_ = 0;   // the position while not playing
    uint32_t startMs_ = 0;  // where the play in progress began,
    uint32_t startTick_ = 0; // and when
};
