// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <string>
#include <utility>
#include <vector>

// The shapes of texts drawn on the board, kept once rendered: the board is
// painted anew every frame with the same few texts, and shaping them again
// each time costs more than the rest of the frame.
struct TextMask {
    QImage shape;   // white where the text is, transparent elsewhere
    int left = 0;   // where the shape's top-left corner goes, relative to
    int top = 0;    // the text's top-left corner
    int inkLeft = 0;  // the first column with ink and one past the last,
    int inkRight = 0; // relative to the text's left edge; equal when none
    int advance = 0;  // how far the pen moves over the text
};

// The mask of `text` (UTF-8) in `family` at `points` (96 dots an inch),
// drawn at `scale` times its size, anti-aliased when `smooth` (the alpha of
// its pixels is how much of each the text covers); its measures are in the
// pixels of that scale.
const TextMask& MaskOf(const std::string& family, int points, double scale, bool smooth, const std::string& text);

// Texts of one style rendered ahead, on any thread, for KeepTextMasks.
struct RenderedTexts {
    std::string family;
    int points = 0;
    double scale = 1;
    bool smooth = false;
    std::vector<std::pair<std::string, TextMask>> masks; // by text
};
// The masks MaskOf would give for `texts` in that style. Safe on any thread
// once the stand-ins are named (NameFontStandIns).
RenderedTexts RenderTexts(const std::string& family, int points, double scale, bool smooth,
                          const std::vector<std::string>& texts);
// Keeps masks rendered ahead: MaskOf then gives them without rendering.
void KeepTextMasks(RenderedTexts rendered);
