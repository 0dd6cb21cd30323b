// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <string>

// A file read where it lies in memory, read-only, for as long as anything
// holds it: a kept picture is checked there, and drawn from there until it
// is copied out.
class MappedFile {
public:
    // The file, when it can be opened and is `bytes` long; nullptr else.
    // `whole`: every page is read at once, as it will all be used.
    static std::shared_ptr<const MappedFile> Open(const std::string& path, size_t bytes, bool whole);
    // Its size, when the file at `path` can be opened; 0 else.
    static size_t SizeOf(const std::string& path);

    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* Data() const { return static_cast<const unsigned char*>(at_); }
    size_t Size() const { return bytes_; }

private:
    MappedFile(void* at, size_t bytes) : at_(at), bytes_(bytes) {}

    void* at_;
    size_t bytes_;
};
