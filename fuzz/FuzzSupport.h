// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Shared by the fuzz targets in this folder. Each target defines
// LLVMFuzzerTestOneInput; libFuzzer calls it with generated inputs, and the
// replay program (ReplayMain.cpp) with the files of the target's corpus.

inline std::string Bytes(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A QApplication on the offscreen platform, made at the first call and kept
// for the whole run (widgets, fonts and pictures need one).
void EnsureApplication();

// An AppDir in a temporary folder whose Set/ holds the game's first settings,
// made at the first call and kept for the whole run.
void EnsureGameFolder();

// Several files in one input, separated by the byte 0x1E.
std::vector<std::string> SplitFiles(const std::string& bytes);

// A broken promise of the code under test: reported and ended like a crash,
// so that libFuzzer keeps the input.
void Expect(bool condition, const char* what);
