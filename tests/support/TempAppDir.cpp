// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempAppDir.h"

#include "common/AppDir.h"
#include "platform/Gbk.h"

#include <QDir>
#include <QFile>
#include <QString>

#ifndef SUANSHU_BUILD_DIR
#error "SUANSHU_BUILD_DIR must name the build folder"
#endif

namespace {

// Gives a test its own application folder, which the constructor makes current through SetAppDir.
// The test then fills it with copied game data or files of its own; the calls that write and read
// single files all build their path with File. The last two functions turn UTF-8 literals into GBK
// for such files.
void CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    // QFile::copy does not overwrite, so a file already in the target keeps its contents.
    // Subfolders are not entered.
    for (const QString& name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), to + "/" + name);
}

} // namespace

TempAppDir::TempAppDir()
{
    // Ends in a slash, so folder names are appended directly.
    path_ = dir_.path().toStdString() + "/";
    for (const char* folder : {"Set", "Pictures", "Sound"})
        QDir().mkpath(QString::fromStdString(path_ + folder));
    SetAppDir(path_);
}

// Destroying dir_ removes the folder and its contents.
TempAppDir::~TempAppDir() = default;

std::string TempAppDir::File(const std::string& folder, const std::string& name) const
{
    return path_ + folder + "/" + name;
}

void TempAppDir::CopyGameData()
{
    const QString build = QStringLiteral(SUANSHU_BUILD_DIR);
    // The constructor makes no help folder; CopyFolder creates it.
    for (const char* folder : {"Pictures", "Sound", "help"})
        CopyFolder(build + "/" + folder, QString::fromStdString(path_ + folder));
    // The built game's Set/ may hold a player's coins and practice record;
    // tests start from the project's own first contents.
    CopyFolder(QStringLiteral(SUANSHU_SOURCE_DIR) + "/data/Set", QString::fromStdString(path_ + "Set"));
}

void TempAppDir::WriteLines(const std::string& folder, const std::string& name, const Lines& lines)
{
    SaveLines(File(folder, name), lines);
}

void TempAppDir::WriteBytes(const std::string& folder, const std::string& name, const std::string& bytes)
{
    QFile file(QString::fromStdString(File(folder, name)));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes.data(), qint64(bytes.size()));
}

std::string TempAppDir::ReadBytes(const std::string& folder, const std::string& name) const
{
    QFile file(QString::fromStdString(File(folder, name)));
    // A file that cannot be opened gives this marker, which differs from the empty string of an
    // empty file.
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

std::string Gbk(const char* utf8)
{
    return ToGbk(QString::fromUtf8(utf8));
}

Lines GbkLines(std::initializer_list<const char*> utf8)
{
    Lines lines;
    for (const char* line : utf8)
        lines.push_back(Gbk(line));
    return lines;
}
