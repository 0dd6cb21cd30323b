#include "platform/MonoPcm.h"

#include "platform/AppError.h"

#include <sndfile.h>

#include <memory>

namespace {

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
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
    const bool described = sf_error(file) != SF_ERR_NO_ERROR;
    const char* text = sf_strerror(file);
    ThrowClipError(path, described && text && *text ? text : "Unknown error code");
}

} // namespace

MonoPcm LoadMonoPcm(const std::string& path)
{
    SF_INFO info{};
    SndFilePtr file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file)
        ThrowDecoderError(path, nullptr);
    if (info.channels < 1 || info.samplerate < 1)
        ThrowClipError(path, "Unknown error code");

    MonoPcm pcm;
    pcm.Rate = uint32_t(info.samplerate);
    const size_t channels = size_t(info.channels);
    // Read in blocks rather than trusting the announced frame count, which a
    // cut-off file overstates.
    constexpr sf_count_t kBlockFrames = 4096;
    std::vector<int16_t> block(size_t(kBlockFrames) * channels);
    sf_count_t got;
    while ((got = sf_readf_short(file.get(), block.data(), kBlockFrames)) > 0) {
        for (sf_count_t frame = 0; frame < got; ++frame) {
            int32_t sum = 0;
            for (size_t channel = 0; channel < channels; ++channel)
                sum += block[size_t(frame) * channels + channel];
            pcm.Samples.push_back(int16_t(sum / int32_t(channels)));
        }
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        ThrowDecoderError(path, file.get());
    return pcm;
}
