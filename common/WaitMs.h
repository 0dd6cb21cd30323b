// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Waits n milliseconds of the tick counter while the window keeps handling
// its events (at least one pass, also for n = 0). Between passes it sleeps
// until the next event or the end of the pause, so it costs no CPU.
void WaitMs(uint32_t n);
