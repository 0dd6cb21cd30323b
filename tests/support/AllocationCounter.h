// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// Counts the calls of the global operator new in this test program, so a
// test can tell that a piece of code allocates nothing.
size_t AllocationCount();
