// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DataFolders.h"

#include "platform/AppError.h"
#include "platform/FileSave.h"
#include "platform/TextFile.h"
#include "settings/SettingsFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Cleaning first drops a trailing slash, so "/a/b" and "/a/b/" both give "/a/b/", while "/" stays
// as it is. An empty folder stays empty instead of turning into the root "/".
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
        const QFileInfo existing(QString::fromStdString(target));
        if (existing.exists() || existing.isSymLink())
            continue; // a link to an unplugged disk is the user's file still
        // A copy cut short (a full disk) must not stand as the user's file.
        SaveFileSafely(target, LoadBytes(shipped.filePath(name).toStdString()));
    }
}

} // namespace

DataFolders ChooseDataFolders(const std::string& exeDir, const std::string& shippedFromExe,
                              const std::string& userData)
{
    const QString exe = QString::fromStdString(exeDir);
    // A link named Set counts even when it leads nowhere: the game then stays in its build folder,
    // and PrepareDataFolder can name the missing place.
    const QFileInfo set(QDir(exe).filePath("Set"));
    if (set.isDir() || set.isSymLink())
        return {WithSlash(exe), WithSlash(exe), false};
    return {WithSlash(QString::fromStdString(userData)),
            WithSlash(QDir(exe).filePath(QString::fromStdString(shippedFromExe))), true};
}

std::string UserDataFolder(const char* xdgDataHome, const char* home)
{
    const QString xdg = QString::fromLocal8Bit(xdgDataHome == nullptr ? "" : xdgDataHome);
    if (QDir::isAbsolutePath(xdg))
        return WithSlash(QDir(xdg).filePath("suanshu"));
    const QString homeFolder = QString::fromLocal8Bit(home == nullptr ? "" : home);
    if (QDir::isAbsolutePath(homeFolder))
        return WithSlash(QDir(homeFolder).filePath(".local/share/suanshu"));
    return {};
}

// The checks run before anything is written. An empty data folder makes the path "Set/", which is
// relative and so refused for an installed game.
void PrepareDataFolder(const DataFolders& folders)
{
    const std::string set = folders.data + "Set/";
    // No home folder gives no place of the user's own, never the working directory.
    if (folders.installed && !QDir::isAbsolutePath(QString::fromStdString(set)))
        throw AppError(kNoHomeFolder);
    // Looked up before mkpath and the copying, so a dangling link is reported by the place it
    // misses and not as a folder that cannot be created.
    const MissingLink missing = FindMissingLink(set);
    if (!missing.link.empty())
        throw AppError(DescribeMissingLink(missing));
    if (folders.installed) {
        if (!QDir().mkpath(QString::fromStdString(set)))
            throw AppError("Cannot create folder " + set);
        CopyMissing(folders.shipped + "Set/", set);
    }
    using namespace SettingsFiles;
    RemoveLeftoverSaves(set, {kBasic, kAddItem, kAddSet, kDecItem, kDecSet, kMoney});
}

// The caller owns `scratch` and must keep it alive while the returned path is in use, because
// QTemporaryDir deletes its folder when destroyed.
std::string PlayWithoutSaving(const DataFolders& folders, QTemporaryDir& scratch)
{
    if (!scratch.isValid())
        return folders.shipped;
    const std::string data = WithSlash(scratch.path());
    try {
        if (!QDir().mkpath(QString::fromStdString(data + "Set")))
            return folders.shipped;
        CopyMissing(folders.shipped + "Set/", data + "Set/");
    } catch (const AppError&) {
        // A copy that failed halfway is given up as a whole, so the game never plays from an
        // incomplete Set/.
        return folders.shipped;
    }
    return data;
}
