// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QTemporaryDir;

// Where the game's data lies, each path ending in "/".
struct DataFolders {
    std::string data;    // holds Set/: the settings and the coins, written by the game
    std::string shipped; // holds Pictures/, Sound/, help/ and the first contents of Set/
    bool installed = false;
};

// Run from its build folder (a Set/ beside the executable), the game keeps
// everything there. Installed, its read-only data lies at `shippedFromExe`
// (relative to the executable's folder) and each user's Set/ in `userData`.
DataFolders ChooseDataFolders(const std::string& exeDir, const std::string& shippedFromExe,
                              const std::string& userData);

// The user's own data folder for the game by the XDG rules: "suanshu" in
// $XDG_DATA_HOME, or in $HOME/.local/share when that is unset, empty or not
// an absolute path (such a path is ignored); empty when HOME is no absolute
// path either, so there is no folder of the user's own.
std::string UserDataFolder(const char* xdgDataHome, const char* home);

// Gives an installed game's user a Set/ of their own, made from the shipped
// first contents: a file missing there is copied in, one already there is
// never replaced, so neither an update nor a reinstall touches a family's
// settings and coins. Either way removes what a save cut short by a crash
// left behind. A file that is a link is never replaced, even one that leads
// nowhere. Fails with kNoHomeFolder without a home folder, "Cannot create
// folder <path>", "Cannot create file <path>", or a message naming the
// missing place when Set/ is a link that leads nowhere.
void PrepareDataFolder(const DataFolders& folders);

// Where no data folder can be had, the game plays from a scratch copy of the
// shipped Set/ that is thrown away at its end: nothing it saves is kept.
// Returns the scratch folder's data folder (holding Set/), or the shipped
// folder itself when not even a scratch folder can be made.
std::string PlayWithoutSaving(const DataFolders& folders, QTemporaryDir& scratch);

inline constexpr const char* kNoHomeFolder = "Cannot create folder ~/.local/share/suanshu/Set/: HOME is not set";

// Said once when the game plays without a data folder, after the reason.
inline constexpr const char* kNothingKept = "没有可以保存的地方：可以照常玩，但这一局的金币和设置都不会保存";
