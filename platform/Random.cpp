// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937& Engine()
{
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

bool seedFixed = false;

} // namespace

namespace Rng {

void Randomize()
{
    if (seedFixed)
        return;
    // Nanoseconds, so two problems set within one millisecond still differ.
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    Engine().seed(uint32_t(now) ^ uint32_t(uint64_t(now) >> 32));
}

int32_t Below(int32_t n)
{
    if (n <= 0)
        return 0;
    std::uniform_int_distribution<int32_t> pick(0, n - 1);
    return pick(Engine());
}

void SeedForTest(uint32_t seed)
{
    seedFixed = true;
    Engine().seed(seed);
}

void ResetForTest()
{
    seedFixed = false;
}

} // namespace Rng
