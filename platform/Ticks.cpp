// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Ticks.h"

#include <ctime>

namespace {

// Serves a millisecond counter from the monotonic clock, which setting the time of day does not
// move; tests can shift or freeze it through the shared state below.
enum class Mode { Real, Shifted, Frozen };
Mode mode = Mode::Real;
uint32_t shift = 0;  // added to the real counter in Shifted mode
uint32_t frozen = 0;

uint32_t RealMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const uint64_t ms = uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u;
    return uint32_t(ms);
}

} // namespace

namespace Ticks {

uint32_t Now()
{
    switch (mode) {
    case Mode::Frozen: return frozen;
    case Mode::Shifted: return RealMs() + shift;
    case Mode::Real: break;
    }
    return RealMs();
}

void SetForTest(uint32_t value)
{
    mode = Mode::Shifted;
    // The difference may wrap: value 100 at real 5000 stores 2^32 - 4900, and adding 5000 wraps
    // back to 100.
    shift = value - RealMs();
}

void FreezeForTest(uint32_t value)
{
    mode = Mode::Frozen;
    frozen = value;
}

void ResetForTest()
{
    mode = Mode::Real;
}

} // namespace Ticks
