#pragma once

#include <string>

// The folder of the executable followed by "/": every data path starts here.
// Set once at program start, before any window exists; tests set their own.
const std::string& AppDir();
void SetAppDir(const std::string& folder);

// AppDir + folder + "/" + file, for example DataPath("Set", "Basic.dat").
std::string DataPath(const std::string& folder, const std::string& file);
