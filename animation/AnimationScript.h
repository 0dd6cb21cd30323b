#pragma once

#include "animation/AnimationRecords.h"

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
// "begin", an "end" with no block open, or a character left without actions.
CharacterList ReadAnimationScript(const std::string& path);
