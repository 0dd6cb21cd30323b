// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextFile.h"

#include "platform/AppError.h"
#include "platform/FileSave.h"

#include <QFile>

#include <algorithm>

namespace {

// Turns bytes into lines and back. Loading reads the whole file and deals with NUL bytes before it
// looks for line breaks; saving joins the lines and hands the bytes to SaveFileSafely in one
// piece. Lone CR or LF breaks thus become CR LF after a load and a save.
std::string JoinLines(const Lines& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

QString PathName(const std::string& path)
{
    return QString::fromStdString(path);
}

} // namespace

Lines SplitLines(const std::string& raw, NulByte nul)
{
    std::string bytes = raw;
    // Without a NUL, find gives npos and the minimum keeps the full size.
    if (nul == NulByte::EndsText)
        bytes.resize(std::min(bytes.size(), bytes.find('\0')));
    else
        bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
    Lines lines;
    size_t start = 0;
    size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(bytes.substr(start, i - start));
            // CR LF is one break, but LF CR is two, with an empty line between. The second byte of
            // a two-byte GBK character is at least 0x40, so it cannot pass for a break.
            i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

std::string LoadBytes(const std::string& path)
{
    QFile file(PathName(path));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError("Cannot open file " + path);
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

Lines LoadLines(const std::string& path, NulByte nul)
{
    return SplitLines(LoadBytes(path), nul);
}

void SaveLines(const std::string& path, const Lines& lines)
{
    SaveFileSafely(path, JoinLines(lines));
}

// The reference points into `lines` and lasts only as long as that element.
const std::string& LineAt(const Lines& lines, size_t index)
{
    if (index >= lines.size())
        throw AppError("List index out of bounds (" + std::to_string(index) + ")");
    return lines[index];
}
