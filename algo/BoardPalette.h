#pragma once

#include "platform/Bitmap.h"

// Colours and type of the blackboard and the hint diagram. Board grey is the
// key colour that the scene leaves out, so only the marks show.
namespace BoardPalette {

inline constexpr Rgb kBoardGrey{100, 100, 100};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};

inline constexpr const char* kTypeface = "Comic Sans MS";
inline constexpr int kDigitPoints = 28;
inline constexpr int kNotePoints = 15;
inline constexpr int kHintPoints = 20;

} // namespace BoardPalette
