// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A whole sound file decoded to 16-bit samples, its channels mixed into one.
struct MonoPcm {
    std::vector<int16_t> Samples;
    uint32_t Rate = 0; // samples per second
};

// Reads and decodes the file at `path`. Throws AppError when the file is
// missing or unreadable: "<path>: " and the decoder's description of the
// failure ("Unknown error code" when it gives none).
MonoPcm LoadMonoPcm(const std::string& path);
// The same for a sound file's bytes in memory; `name` stands for the file
// in messages.
MonoPcm DecodeMonoPcm(const std::string& bytes, const std::string& name);
