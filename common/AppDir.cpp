#include "common/AppDir.h"

namespace {

std::string& Folder()
{
    static std::string folder;
    return folder;
}

} // namespace

const std::string& AppDir()
{
    return Folder();
}

void SetAppDir(const std::string& folder)
{
    Folder() = folder;
    if (Folder().empty() || Folder().back() != '/')
        Folder() += '/';
}

std::string DataPath(const std::string& folder, const std::string& file)
{
    return AppDir() + folder + "/" + file;
}
