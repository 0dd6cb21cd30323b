// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MappedFile.h"

#include <QIODevice>

#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

// What the kept forms of a picture share: a file of this machine's bytes
// that starts with a header whose first member is a mark of its kind.

// Writes `bytes` bytes of `data`; false when not all of them went.
inline bool WriteBytes(QIODevice& device, const void* data, size_t bytes)
{
    return device.write(static_cast<const char*>(data), qint64(bytes)) == qint64(bytes);
}

template <class Header>
struct KeptFile {
    std::shared_ptr<const MappedFile> file;
    Header header;
};

// The file at `path`, read into memory, and its header, when the file holds
// at least a header and `atLeast` bytes after it and starts with `mark`;
// nullopt else. `whole`: every page is read at once, as it will all be used.
template <class Header, size_t kMarkBytes>
std::optional<KeptFile<Header>> OpenKeptFile(const std::string& path, const char (&mark)[kMarkBytes], size_t atLeast,
                                             bool whole = false)
{
    const size_t bytes = MappedFile::SizeOf(path);
    if (bytes < sizeof(Header) + atLeast)
        return std::nullopt;
    std::shared_ptr<const MappedFile> file = MappedFile::Open(path, bytes, whole);
    if (!file)
        return std::nullopt;
    Header header{};
    std::memcpy(&header, file->Data(), sizeof header);
    if (std::memcmp(header.magic, mark, sizeof mark) != 0)
        return std::nullopt;
    return KeptFile<Header>{std::move(file), header};
}
