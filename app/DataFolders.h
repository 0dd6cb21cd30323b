#pragma once

#include <string>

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

// Gives an installed game's user a Set/ of their own, made from the shipped
// first contents: a file missing there is copied in, one already there is
// never replaced, so neither an update nor a reinstall touches a family's
// settings and coins. Either way removes what a save cut short by a crash
// left behind. Fails with "Cannot create folder <path>" or
// "Cannot create file <path>".
void PrepareDataFolder(const DataFolders& folders);
