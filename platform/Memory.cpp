// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Memory.h"

#include <malloc.h>

namespace {

// glibc's own starting value; fixing it stops the threshold from moving.
constexpr int kLargeBlockBytes = 128 * 1024;

// The window's thread and the busiest read-ahead threads; the rest share.
constexpr int kHeaps = 4;

} // namespace

void SetUpHeap()
{
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_ARENA_MAX, kHeaps);
}

void ReturnFreeMemory()
{
    malloc_trim(0);
}
