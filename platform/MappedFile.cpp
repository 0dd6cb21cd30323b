// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Maps a file read-only into memory: a caller asks SizeOf first, and Open refuses a file whose
// length differs by then.
std::shared_ptr<const MappedFile> MappedFile::Open(const std::string& path, size_t bytes, bool whole)
{
    if (bytes == 0)
        return nullptr;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    void* at = fstat(fd, &info) == 0 && size_t(info.st_size) == bytes
                   ? mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | (whole ? MAP_POPULATE : 0), fd, 0)
                   : MAP_FAILED;
    // The mapping outlives its descriptor, so closing here serves success and failure alike.
    close(fd);
    if (at == MAP_FAILED)
        return nullptr;
    // std::make_shared could not reach the private constructor.
    return std::shared_ptr<const MappedFile>(new MappedFile(at, bytes));
}

size_t MappedFile::SizeOf(const std::string& path)
{
    struct stat info {};
    // A folder or a missing file gives 0, a length Open turns down.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? size_t(info.st_size) : 0;
}

MappedFile::~MappedFile()
{
    munmap(at_, bytes_);
}
