// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AppDir.h"

namespace {

// Keeps two folder paths, each in a function-local static that is created at first use and empty
// until set. Setting the writable folder overwrites the shipped one as well, so a separate shipped
// folder has to be set after it.
std::string& Folder()
{
    static std::string folder;
    return folder;
}

std::string& Shipped()
{
    static std::string folder;
    return folder;
}

std::string WithSlash(const std::string& folder)
{
    return !folder.empty() && folder.back() == '/' ? folder : folder + '/';
}

} // namespace

const std::string& AppDir()
{
    return Folder();
}

void SetAppDir(const std::string& folder)
{
    Folder() = WithSlash(folder);
    Shipped() = Folder();
}

const std::string& ShippedDir()
{
    return Shipped();
}

void SetShippedDir(const std::string& folder)
{
    Shipped() = WithSlash(folder);
}

std::string DataPath(const std::string& folder, const std::string& file)
{
    return (folder == "Set" ? AppDir() : ShippedDir()) + folder + "/" + file;
}
