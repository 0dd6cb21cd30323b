#include "platform/Memory.h"

#include <malloc.h>

namespace {

// glibc's own starting value; fixing it stops the threshold from moving.
constexpr int kLargeBlockBytes = 128 * 1024;

} // namespace

void KeepLargeBlocksMapped()
{
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

void ReturnFreeMemory()
{
    malloc_trim(0);
}
