// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// Voice clips as the game decodes them (through libsndfile).
#include "FuzzSupport.h"

#include "platform/AppError.h"
#include "platform/MonoPcm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const MonoPcm pcm = DecodeMonoPcm(Bytes(data, size), "clip.wav");
        Expect(pcm.Rate > 0, "a decoded clip has a rate");
    } catch (const AppError&) {
    }
    return 0;
}
