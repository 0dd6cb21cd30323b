// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Maps the typefaces the game names to the free ones installed with it:
// "Comic Sans MS" to Comic Neue, "Arial" to Liberation Sans. Chinese in
// either comes from the game's own Han faces (the system's Noto Sans CJK SC
// cut to the characters of the game's texts, built in); a character beyond
// them falls back to the system's faces, which are then loaded for it.
// Needs the application object; safe to call more than once.
void RegisterFontStandIns();

// Reads the system's fonts into Qt's font database, as Qt does the first
// time text is measured. Safe on any thread: the game has it done while its
// window is made.
void ReadSystemFonts();
