// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation/AnimationRecords.h"
#include "platform/TextFile.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using CharacterList = std::vector<std::unique_ptr<rAnimation>>;

// The script names of the characters and actions ("anwolf", "akyes"): the
// lower-cased text must match one exactly, spaces included.
std::optional<CharacterId> CharacterFromName(const std::string& text);
std::optional<ActionKind> ActionFromName(const std::string& text);

// Reads the animation script at `path` into its characters, in script order,
// loading each character's picture from Pictures/. No file gives no
// characters. Fails with AppError on a bad action number ("'%s' is not a
// valid integer value"), a picture that cannot be read, and, naming the line,
// on an unknown character or action name, a statement before the first
// "begin", an "end" with no block open, a character left without actions, a
// cell larger than its picture (or negative), or a frame count beyond what a
// picture can hold (0 to Bitmap::kMaxSide). Positions, offsets and cells
// stay in scene units; the pictures are loaded at `scale` pixels a unit.
CharacterList ReadAnimationScript(const std::string& path, double scale = 1);

// The colour around the figures of a character's sheet.
inline constexpr Rgb kSheetBlank{255, 0, 255};

// Loads a character's sheet by its name in the script (GBK bytes, lower
// case), kept without its pixels of kSheetBlank.
using PictureLoader = std::function<SparseBitmap(const std::string& picName)>;

// The same for lines already read; `path` only names the file in errors.
// `loadPicture` gives the pictures at `scale`.
CharacterList ParseAnimationScript(const Lines& lines, const std::string& path, const PictureLoader& loadPicture,
                                   double scale = 1);

// Positions and key-entry offsets are held within this distance of the
// scene's origin, so that adding them, a picture's size and the butterfly's
// steps never leaves the range of int.
inline constexpr int32_t kMaxPosition = 1000000;
