// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

class RecordFixture;

// A made-up but plausible practice history: every day `problemsLow` to
// `problemsHigh` problems of a few kinds, some answered column by column,
// with mistakes of the kinds children make that grow rarer over time.
// The same seed writes the same history.
struct PracticeHistory {
    QString player;
    int days = 14;
    int problemsLow = 20;
    int problemsHigh = 40;
    unsigned seed = 1;
    int slot = 0; // the player's line of Money.dat
};

void WritePracticeHistory(RecordFixture& record, const PracticeHistory& history, const QDateTime& now);
