// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What the promotional button and the about dialog's link open, as a URL:
// the maker's web site where the build names one, else the page for parents
// that comes with the game (help/index.html among the shipped data).
std::string WebSiteAddress();

// The same as people read it: the web address, or the page's file path.
std::string WebSiteShown();

// True when the build names no web site, so the link opens the page that
// comes with the game.
bool WebSiteIsLocal();
