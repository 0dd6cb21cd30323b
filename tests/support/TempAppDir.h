// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextFile.h"

#include <QTemporaryDir>

#include <initializer_list>
#include <string>

// A fresh AppDir in a temporary folder for one test, with Set/, Pictures/ and
// Sound/ made empty or copied from the built game's folder.
class TempAppDir {
public:
    TempAppDir();
    ~TempAppDir();

    const std::string& Path() const { return path_; }
    std::string File(const std::string& folder, const std::string& name) const;

    // Copies the game's own data (Set/, Pictures/, Sound/ and help/ of the build).
    void CopyGameData();
    // Writes a file of the given lines (GBK bytes), each ending in CR LF.
    void WriteLines(const std::string& folder, const std::string& name, const Lines& lines);
    void WriteBytes(const std::string& folder, const std::string& name, const std::string& bytes);
    std::string ReadBytes(const std::string& folder, const std::string& name) const;

private:
    QTemporaryDir dir_;
    std::string path_;
};

// GBK bytes of a UTF-8 literal, for building and checking data files.
std::string Gbk(const char* utf8);
// GBK lines of UTF-8 literals.
Lines GbkLines(std::initializer_list<const char*> utf8);
