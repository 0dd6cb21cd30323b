// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct PlayerReport;
class QWidget;

// One player's page: a sentence that sums it up, the four charts and the
// three most frequent mistakes; or, for a player with no answers yet, a note
// saying what will show here.
QWidget* PlayerOverview(const PlayerReport& report);

// A player's page when the record cannot be read: it says so, and never that
// the player has not practised.
QWidget* UnreadablePage(const PlayerReport& report);

// The name as the report shows it; an empty name is named as such.
QString PlayerName(const PlayerReport& report);
// "「弟弟」" — how the report names a player (the child's own line of
// Money.dat is usually just "我"); two lines of one name add their place.
QString PlayerTitle(const PlayerReport& report);
