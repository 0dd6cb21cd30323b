#pragma once

// The process's heap. At start large pictures come and go: a character sheet
// is read whole, then kept without its ground. glibc's malloc would raise
// its threshold for mapping large blocks behind each one freed and place the
// next ones in the heap, whose freed space stays resident.

// Keeps every large block in a mapping of its own, returned to the system
// when freed. Call once at program start.
void KeepLargeBlocksMapped();

// Gives the heap's free pages back to the system: call once the start-up's
// temporaries are gone.
void ReturnFreeMemory();
