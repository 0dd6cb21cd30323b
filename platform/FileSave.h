#pragma once

#include <functional>
#include <string>
#include <vector>

// Replaces the whole content of `path` with `bytes` so that a failure at any
// point leaves the old file whole: the bytes go to a temporary file beside it
// ("<name>.XXXXXX"), which is synced and renamed over it with the old file's
// owner, group and mode. Where the folder takes no new file (or the new one
// could not keep the owner) but the file itself is writable, the file is
// written in place, its space reserved before a byte of it changes.
// A file whose mode bits allow no writing is never replaced.
// Fails with "Cannot create file <path>".
void SaveFileSafely(const std::string& path, const std::string& bytes);

// Removes the temporary files that a save cut short by a crash or a kill left
// beside the files `names` in `folder` ("Money.dat.k3Jx9Q"). Other files,
// such as a parent's "Money.dat.backup", are left alone.
void RemoveLeftoverSaves(const std::string& folder, const std::vector<std::string>& names);

// The steps of a save, for tests that make one of them fail.
enum class SaveStep { CreateTemp, Write, KeepOwner, Sync, Close, Rename, OpenInPlace, Reserve, Truncate };

// Tests make a step fail (with the given errno) when `fails` says so; an
// empty function restores the real behaviour.
void SetSaveFaultForTest(std::function<int(SaveStep)> fails);
