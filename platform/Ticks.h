// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The 32-bit millisecond tick counter. It wraps around after about 49.7 days;
// elapsed times are always taken as unsigned 32-bit differences.
namespace Ticks {

uint32_t Now();

// Test control: the counter goes on from `value` in real time.
void SetForTest(uint32_t value);
// Test control: the counter stands still at `value` until told otherwise.
void FreezeForTest(uint32_t value);
// Back to the real counter.
void ResetForTest();

} // namespace Ticks
