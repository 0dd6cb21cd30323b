// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

// OpenAL Soft and libsndfile, loaded when the first clip is read rather than
// when the game starts: its first frame needs neither, and the two bring a
// dozen codec and sound-server libraries with them. Only the audio files of
// this folder include this header.

// The calls the clips make of OpenAL.
struct OpenAl {
    decltype(&alcOpenDevice) OpenDevice;
    decltype(&alcCloseDevice) CloseDevice;
    decltype(&alcCreateContext) CreateContext;
    decltype(&alcDestroyContext) DestroyContext;
    decltype(&alcMakeContextCurrent) MakeContextCurrent;
    decltype(&alGetError) GetError;
    decltype(&alGenBuffers) GenBuffers;
    decltype(&alDeleteBuffers) DeleteBuffers;
    decltype(&alBufferData) BufferData;
    decltype(&alGenSources) GenSources;
    decltype(&alDeleteSources) DeleteSources;
    decltype(&alSourcei) Sourcei;
    decltype(&alGetSourcei) GetSourcei;
    decltype(&alSourcePlay) SourcePlay;
    decltype(&alSourceStop) SourceStop;
};

// The calls the clips make of libsndfile.
struct SndFile {
    decltype(&sf_open) Open;
    decltype(&sf_open_virtual) OpenVirtual;
    decltype(&sf_readf_short) ReadFramesShort;
    decltype(&sf_error) Error;
    decltype(&sf_strerror) StrError;
    decltype(&sf_close) Close;
};

// Each is loaded once, on the first call from any thread; null when the
// library, or one of its calls, cannot be found. Without OpenAL the machine
// has no audio output; without libsndfile no clip can be read.
const OpenAl* LoadedOpenAl();
const SndFile* LoadedSndFile();
// Why libsndfile could not be loaded, for the clip's message.
const char* SndFileLoadError();
