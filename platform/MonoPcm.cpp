// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MonoPcm.h"

#include "platform/AppError.h"

#include "platform/AudioLibraries.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct SndFileCloser {
    void operator()(SNDFILE* file) const { LoadedSndFile()->Close(file); }
};
using SndFilePtr = std::unique_ptr<SNDFILE, SndFileCloser>;

// The message names the file first, so a parent knows which clip to mend,
// then gives the decoder's own words.
[[noreturn]] void ThrowClipError(const std::string& path, const char* words)
{
    throw AppError(path + ": " + words);
}

// `file` is null for a failed sf_open, whose description the library keeps aside.
[[noreturn]] void ThrowDecoderError(const std::string& path, SNDFILE* file)
{
    const SndFile& sf = *LoadedSndFile();
    const bool described = sf.Error(file) != SF_ERR_NO_ERROR;
    const char* text = sf.StrError(file);
    ThrowClipError(path, described && text && *text ? text : "Unknown error code");
}

// A file of bytes in memory, read through libsndfile's virtual I/O.
struct MemoryFile {
    const std::string& bytes;
    sf_count_t at = 0;
};

MemoryFile& Memory(void* user)
{
    return *static_cast<MemoryFile*>(user);
}

SF_VIRTUAL_IO MemoryIo()
{
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* user) { return sf_count_t(Memory(user).bytes.size()); };
    io.seek = [](sf_count_t offset, int whence, void* user) {
        MemoryFile& file = Memory(user);
        const sf_count_t size = sf_count_t(file.bytes.size());
        const sf_count_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? size : 0;
        file.at = std::clamp<sf_count_t>(base + offset, 0, size);
        return file.at;
    };
    io.read = [](void* out, sf_count_t count, void* user) {
        MemoryFile& file = Memory(user);
        const sf_count_t n = std::clamp<sf_count_t>(sf_count_t(file.bytes.size()) - file.at, 0, count);
        std::memcpy(out, file.bytes.data() + file.at, size_t(n));
        file.at += n;
        return n;
    };
    io.write = [](const void*, sf_count_t, void*) { return sf_count_t(0); };
    io.tell = [](void* user) { return Memory(user).at; };
    return io;
}

// `path` names the file in messages.
MonoPcm ReadAll(SNDFILE* opened, const SF_INFO& info, const std::string& path)
{
    SndFilePtr file(opened);
    if (!file)
        ThrowDecoderError(path, nullptr);
    if (info.channels < 1 || info.samplerate < 1)
        ThrowClipError(path, "Unknown error code");

    MonoPcm pcm;
    pcm.Rate = uint32_t(info.samplerate);
    const size_t channels = size_t(info.channels);
    // Read in blocks rather than trusting the announced frame count, which a
    // cut-off file overstates; a block holds the same number of samples
    // however many channels a header announces.
    constexpr size_t kBlockSamples = 8192;
    const sf_count_t kBlockFrames = sf_count_t(std::max<size_t>(1, kBlockSamples / channels));
    std::vector<int16_t> block(size_t(kBlockFrames) * channels);
    sf_count_t got;
    const SndFile& sf = *LoadedSndFile();
    while ((got = sf.ReadFramesShort(file.get(), block.data(), kBlockFrames)) > 0) {
        for (sf_count_t frame = 0; frame < got; ++frame) {
            int32_t sum = 0;
            for (size_t channel = 0; channel < channels; ++channel)
                sum += block[size_t(frame) * channels + channel];
            pcm.Samples.push_back(int16_t(sum / int32_t(channels)));
        }
    }
    if (sf.Error(file.get()) != SF_ERR_NO_ERROR)
        ThrowDecoderError(path, file.get());
    return pcm;
}

// The decoder, or the clip's error when it cannot be loaded.
const SndFile& Decoder(const std::string& path)
{
    const SndFile* sf = LoadedSndFile();
    if (sf == nullptr)
        ThrowClipError(path, SndFileLoadError());
    return *sf;
}

} // namespace

MonoPcm LoadMonoPcm(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* file = Decoder(path).Open(path.c_str(), SFM_READ, &info);
    return ReadAll(file, info, path);
}

MonoPcm DecodeMonoPcm(const std::string& bytes, const std::string& name)
{
    SF_INFO info{};
    SF_VIRTUAL_IO io = MemoryIo();
    MemoryFile memory{bytes};
    SNDFILE* file = Decoder(name).OpenVirtual(&io, SFM_READ, &info, &memory);
    return ReadAll(file, info, name);
}
