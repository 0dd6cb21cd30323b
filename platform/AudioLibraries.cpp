// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AudioLibraries.h"

#include <dlfcn.h>

#include <optional>
#include <string>

namespace {

// Resolves one call of an opened library into `slot`; false when missing.
template <class Call>
bool Resolve(void* library, const char* name, Call& slot)
{
    // The slot's type comes from the library's own header, so the cast gives the call its declared
    // signature. The compiler cannot check that `name` and `slot` belong together; each pair in
    // the loaders below has to be kept matched by hand.
    slot = reinterpret_cast<Call>(dlsym(library, name));
    return slot != nullptr;
}

// The library's handle, kept open for the rest of the process; null when it
// cannot be opened, the loader's words then in `error`.
void* Open(const char* file, std::string& error)
{
    // RTLD_NOW binds the library's functions here, so one that cannot be bound shows up as a null
    // handle and not in the middle of a later call. RTLD_LOCAL keeps its symbols from serving
    // libraries loaded afterwards.
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // dlerror clears its message as it returns it, so it is read once and kept.
        const char* words = dlerror();
        error = words != nullptr ? words : file;
    }
    return library;
}

std::string sndFileError;

std::optional<OpenAl> LoadOpenAl()
{
    std::string error;
    void* library = Open("libopenal.so.1", error);
    OpenAl al{};
    // The chain stops at the first missing call, and the table is handed out only when complete:
    // users need not test single slots for null.
    const bool loaded = library != nullptr && Resolve(library, "alcOpenDevice", al.OpenDevice) &&
                        Resolve(library, "alcCloseDevice", al.CloseDevice) &&
                        Resolve(library, "alcCreateContext", al.CreateContext) &&
                        Resolve(library, "alcDestroyContext", al.DestroyContext) &&
                        Resolve(library, "alcMakeContextCurrent", al.MakeContextCurrent) &&
                        Resolve(library, "alGetError", al.GetError) &&
                        Resolve(library, "alGenBuffers", al.GenBuffers) &&
                        Resolve(library, "alDeleteBuffers", al.DeleteBuffers) &&
                        Resolve(library, "alBufferData", al.BufferData) &&
                        Resolve(library, "alGenSources", al.GenSources) &&
                        Resolve(library, "alDeleteSources", al.DeleteSources) &&
                        Resolve(library, "alSourcei", al.Sourcei) &&
                        Resolve(library, "alGetSourcei", al.GetSourcei) &&
                        Resolve(library, "alSourcePlay", al.SourcePlay) &&
                        Resolve(library, "alSourceStop", al.SourceStop);
    if (!loaded)
        return std::nullopt;
    return al;
}

std::optional<SndFile> LoadSndFile()
{
    void* library = Open("libsndfile.so.1", sndFileError);
    SndFile sf{};
    const bool loaded = library != nullptr && Resolve(library, "sf_open", sf.Open) &&
                        Resolve(library, "sf_open_virtual", sf.OpenVirtual) &&
                        Resolve(library, "sf_readf_short", sf.ReadFramesShort) &&
                        Resolve(library, "sf_error", sf.Error) && Resolve(library, "sf_strerror", sf.StrError) &&
                        Resolve(library, "sf_close", sf.Close);
    if (!loaded) {
        // Open fills the text when the library cannot be opened, so an empty one means it opened
        // but a call was missing.
        if (sndFileError.empty())
            sndFileError = "libsndfile.so.1 lacks a call the game makes";
        return std::nullopt;
    }
    return sf;
}

} // namespace

const OpenAl* LoadedOpenAl()
{
    // A failed load is kept as well: the empty optional stays, and later calls return null without
    // trying again.
    static const std::optional<OpenAl> al = LoadOpenAl();
    return al ? &*al : nullptr;
}

const SndFile* LoadedSndFile()
{
    static const std::optional<SndFile> sf = LoadSndFile();
    return sf ? &*sf : nullptr;
}

const char* SndFileLoadError()
{
    // Asking for the library first makes sure the load has run and the text is settled before it
    // is read.
    return LoadedSndFile() != nullptr ? "" : sndFileError.c_str();
}
