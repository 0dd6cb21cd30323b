// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mistakes/Mistake.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

// Every figure of the parents' report, computed from the practice record
// without any widget. A problem counts once however many answers it took.

struct DayCount {
    QDate day;
    int solved = 0;
};

struct KindScore {
    QString kind;          // as the record names it, e.g. "2位数+1位数"
    int problems = 0;      // problems of this kind that were answered at all
    int rightFirstTime = 0; // of them, answered without a single wrong answer
};

struct MistakeCount {
    Mistake mistake = Mistake::Other;
    int count = 0;          // wrong answers with this mistake
    QString example;        // the newest one, e.g. "35 + 48：十位写了 7 —— 忘了进位"
};

struct DayTime {
    QDate day;
    double secondsPerProblem = 0; // mean over the day's solved problems
};

// One wrong answer of a problem, for the 错题本.
struct WrongAnswer {
    int column = -1;  // 0 ones, 1 tens, 2 hundreds; -1 for a whole answer
    int expected = 0;
    int given = 0;
    Mistake mistake = Mistake::Other;
};

// A problem that had at least one wrong answer.
struct WrongProblem {
    QDateTime answeredAt; // local time of its newest wrong answer
    QChar operation;      // '+' or '-'
    int first = 0;
    int second = 0;
    bool stepMode = false; // answered column by column
    bool solved = false;   // finished in the end
    QVector<int> rightColumns; // step by step: the columns answered right, lowest first
    QVector<WrongAnswer> answers; // oldest first, at most one a column
};

struct PlayerReport {
    QString player;
    int slot = 0;           // the line of Money.dat the answers were given on, 0 the first
    bool inLedger = true;  // false: a name and line found only in the record
    bool sharedName = false; // another page has the same name
    int problems = 0;       // problems answered at all
    int solved = 0;
    int rightFirstTime = 0;
    int wrongAnswers = 0;
    QVector<DayCount> lastTwoWeeks;  // 14 days, oldest first, today last
    QVector<KindScore> kinds;        // most practised first
    QVector<MistakeCount> topMistakes; // at most three, most frequent first
    QVector<DayTime> timeTrend;      // days with solved problems, last 30 days
    // The hint shows by itself when a column with a carry or a borrow takes a
    // while: of the problems finished with hints on, those where it showed.
    int problemsWithHintsOn = 0;
    int problemsWithHintShown = 0;
    // Newest first, the newest kMistakeBookSize; a problem answered over
    // several columns has its oldest wrong answer for each column.
    QVector<WrongProblem> mistakeBook;
    int mistakeBookTotal = 0;        // every problem that had a wrong answer
};

inline constexpr int kMistakeBookSize = 60;

struct ReportData {
    enum class State { Ready, NoRecord, Unreadable };
    State state = State::NoRecord;
    bool newerFormat = false; // written by a newer game: read as far as this one knows it
    int skippedRows = 0;      // rows the game could not have written, left out of every figure
    QVector<PlayerReport> players; // the ledger's players first, in its order
};

// Reads the record at `databasePath` read-only. `ledgerPlayers` are the names
// of Money.dat in its order; a player is a line and its name, so two lines
// of one name are two pages, and pairs found only in the record follow them.
// `now` fixes "today". Never throws: a missing or unreadable record gives
// empty pages.
ReportData LoadReportData(const QString& databasePath, const QStringList& ledgerPlayers, const QDateTime& now);
