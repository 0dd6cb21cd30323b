// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Maps the typefaces the game names to the free ones installed with it:
// "Comic Sans MS" to Comic Neue, "Arial" to Liberation Sans. Chinese in
// either comes from the game's own Han faces (the system's Noto Sans CJK SC
// cut to the characters of the game's texts, built in); a character beyond
// them falls back to the system's faces, which are then loaded for it.
//
// Naming the stand-ins only records names, quickly; Qt's table of them is no
// safer than that, so it is done on the window's thread before any other
// thread measures or draws text, and before any text is drawn at all.
void NameFontStandIns();
// Reads the system's font configuration and the caches of its fonts: most of
// what the first text measured costs. Safe on any thread, and before the
// application object is made.
void ReadFontConfiguration();
// Reads the system's fonts into Qt's font database, as Qt does the first
// time text is measured, and adds the game's Han faces. Needs the
// application object. Safe on any thread: the first call does it, and one
// made meanwhile waits for it.
void AddGameFaces();
// Both, in that order; safe to call more than once.
void RegisterFontStandIns();
