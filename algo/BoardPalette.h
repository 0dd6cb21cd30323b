// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"

// Colours and type of the blackboard and the hint diagram. Board grey is the
// key colour that the scene leaves out, so only the marks show.
namespace BoardPalette {

inline constexpr Rgb kBoardGrey{100, 100, 100};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
// What the board and the hint diagram are drawn over in the scene (the slate
// of art/scene/blackboard.svg, the card of art/scene/hint.svg).
inline constexpr Rgb kSlate{0x2F, 0x5D, 0x4A};
inline constexpr Rgb kHintCard{0xFE, 0xFA, 0xEE};

inline constexpr const char* kTypeface = "Comic Sans MS";
inline constexpr int kDigitPoints = 28;
inline constexpr int kNotePoints = 15;
inline constexpr int kHintPoints = 20;

} // namespace BoardPalette
