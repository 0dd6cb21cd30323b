// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The process's heap. At start large pictures come and go: a character sheet
// is read whole, then kept without its ground. glibc's malloc would raise
// its threshold for mapping large blocks behind each one freed and place the
// next ones in the heap, whose freed space stays resident.

// Keeps every large block in a mapping of its own, returned to the system
// when freed, and lets the threads share a few heaps: the threads that read
// ahead at start allocate at once with the window's thread, and with one heap
// each waited on the others' lock; a heap for every thread would keep pages
// of its own for little. Call first thing, before any thread starts.
void SetUpHeap();

// Gives the heap's free pages back to the system: call once the start-up's
// temporaries are gone.
void ReturnFreeMemory();
