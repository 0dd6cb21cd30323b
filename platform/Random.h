// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The game's one uniform random generator, shared by the engines, the engine
// choice and the butterfly.
namespace Rng {

// Reseeds from the clock, unless a test has fixed the seed.
void Randomize();
// A uniform integer in [0, n); 0 when n is not positive.
int32_t Below(int32_t n);

// Test control: seed now, and make Randomize leave the sequence alone.
void SeedForTest(uint32_t seed);
// Back to clock seeding.
void ResetForTest();

} // namespace Rng
