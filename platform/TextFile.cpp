#include "platform/TextFile.h"

#include "platform/AppError.h"
#include "platform/FileSave.h"

#include <QFile>

namespace {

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
    const std::string bytes = nul == NulByte::EndsText ? raw.substr(0, raw.find('\0')) : raw;
    Lines lines;
    size_t start = 0;
    size_t i = 0;
    bool afterNul = false; // the line being read began right after a NUL
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n' || c == '\0') {
            const bool empty = i == start;
            if (!(empty && (afterNul || c == '\0')))
                lines.push_back(bytes.substr(start, i - start));
            i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
            start = i;
            afterNul = c == '\0';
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

const std::string& LineAt(const Lines& lines, size_t index)
{
    if (index >= lines.size())
        throw AppError("List index out of bounds (" + std::to_string(index) + ")");
    return lines[index];
}
