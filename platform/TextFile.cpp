#include "platform/TextFile.h"

#include "platform/AppError.h"

#include <QFile>
#include <QSaveFile>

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

// A file marked read-only is never replaced, even for a user (such as root)
// whom the system would let write it anyway.
void RefuseReadOnly(const std::string& path)
{
    // The mode bits, not what the current user may do.
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QString name = PathName(path);
    if (QFile::exists(name) && !(QFile::permissions(name) & anyWrite))
        throw AppError("Cannot create file " + path);
}

} // namespace

Lines SplitLines(const std::string& raw)
{
    const std::string bytes = raw.substr(0, raw.find('\0'));
    Lines lines;
    size_t start = 0;
    size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(bytes.substr(start, i - start));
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

Lines LoadLines(const std::string& path)
{
    QFile file(PathName(path));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError("Cannot open file " + path);
    const QByteArray bytes = file.readAll();
    return SplitLines(std::string(bytes.constData(), size_t(bytes.size())));
}

void SaveLines(const std::string& path, const Lines& lines)
{
    RefuseReadOnly(path);
    QFile file(PathName(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw AppError("Cannot create file " + path);
    const std::string bytes = JoinLines(lines);
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw AppError("Cannot create file " + path);
}

void SaveLinesAtomically(const std::string& path, const Lines& lines)
{
    RefuseReadOnly(path);
    QSaveFile file(PathName(path));
    if (!file.open(QIODevice::WriteOnly))
        throw AppError("Cannot create file " + path);
    const std::string bytes = JoinLines(lines);
    file.write(bytes.data(), qint64(bytes.size()));
    if (!file.commit())
        throw AppError("Cannot create file " + path);
}

const std::string& LineAt(const Lines& lines, size_t index)
{
    if (index >= lines.size())
        throw AppError("List index out of bounds (" + std::to_string(index) + ")");
    return lines[index];
}
