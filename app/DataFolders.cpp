#include "app/DataFolders.h"

#include "platform/AppError.h"
#include "platform/FileSave.h"
#include "platform/TextFile.h"
#include "settings/SettingsFiles.h"

#include <QDir>
#include <QFileInfo>

namespace {

std::string WithSlash(const QString& folder)
{
    const std::string path = QDir::cleanPath(folder).toStdString();
    return path.empty() || path.back() == '/' ? path : path + '/';
}

void CopyMissing(const std::string& from, const std::string& to)
{
    const QDir shipped(QString::fromStdString(from));
    for (const QString& name : shipped.entryList(QDir::Files)) {
        const std::string target = to + name.toStdString();
        if (QFileInfo::exists(QString::fromStdString(target)))
            continue;
        // A copy cut short (a full disk) must not stand as the user's file.
        SaveFileSafely(target, LoadBytes(shipped.filePath(name).toStdString()));
    }
}

} // namespace

DataFolders ChooseDataFolders(const std::string& exeDir, const std::string& shippedFromExe,
                              const std::string& userData)
{
    const QString exe = QString::fromStdString(exeDir);
    if (QFileInfo(QDir(exe).filePath("Set")).isDir())
        return {WithSlash(exe), WithSlash(exe), false};
    return {WithSlash(QString::fromStdString(userData)),
            WithSlash(QDir(exe).filePath(QString::fromStdString(shippedFromExe))), true};
}

void PrepareDataFolder(const DataFolders& folders)
{
    const std::string set = folders.data + "Set/";
    if (folders.installed) {
        // No home folder gives no place of the user's own, never the working directory.
        if (!QDir::isAbsolutePath(QString::fromStdString(set)) || !QDir().mkpath(QString::fromStdString(set)))
            throw AppError("Cannot create folder " + set);
        CopyMissing(folders.shipped + "Set/", set);
    }
    using namespace SettingsFiles;
    RemoveLeftoverSaves(set, {kBasic, kAddItem, kAddSet, kDecItem, kDecSet, kMoney});
}
