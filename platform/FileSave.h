// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

// Replaces the whole content of `path` with `bytes` so that a failure or a
// kill at any step leaves the old file whole or the new one, never a mix.
//
// A symbolic link is saved through: the file it leads to is replaced, in its
// own folder, and the link stays. A link that leads nowhere fails: nothing is
// made in its place.
//
// The bytes go to a hidden temporary file beside the file
// (".<name>.suanshu-save-XXXXXX"), which is synced and renamed over it with the
// old file's owner, group and mode. A file with a second hard link, or one
// whose folder takes no new file (or the new one could not keep the owner)
// but that is itself writable, is written in place instead: its space is
// reserved first and the new content goes out in one write at the file's
// final length (NUL bytes, which every reader drops, pad a shorter content
// until the file is cut to size), so a kill leaves either content whole.
// A file whose mode bits allow no writing is never replaced.
// Fails with "Cannot create file <path>".
void SaveFileSafely(const std::string& path, const std::string& bytes);

// A link on the way to `path` (the file itself or one of its folders) whose
// target is missing, as a disk that is not plugged in leaves it; both empty
// when there is none.
struct MissingLink {
    std::string link;
    std::string target;
};
MissingLink FindMissingLink(const std::string& path);
// What the error box says of it: the link, where it leads, and the likely cause.
std::string DescribeMissingLink(const MissingLink& missing);

// Removes the temporary files that a save cut short by a crash or a kill left
// beside the files `names` in `folder` (or beside the files their links lead
// to). Only the names that SaveFileSafely gives are removed; a person's own
// copies such as "Money.dat.bak001" stay.
void RemoveLeftoverSaves(const std::string& folder, const std::vector<std::string>& names);

// The steps of a save, for tests that make one of them fail or stop there.
enum class SaveStep { CreateTemp, Write, KeepOwner, Sync, Close, Rename, SyncFolder, OpenInPlace, Reserve, Truncate };

// Tests make a step fail (with the given errno) when `fails` says so; an
// empty function restores the real behaviour.
void SetSaveFaultForTest(std::function<int(SaveStep)> fails);
