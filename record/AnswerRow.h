// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mistakes/Mistake.h"

#include <cstdint>
#include <string>

// One submitted answer, one row of the practice record's answers table.
struct AnswerRow {
    // A player is the pair of their line in Money.dat and the name on it: a
    // renamed player starts a record of their own, and two lines never share one.
    std::string player; // UTF-8
    int32_t playerSlot = 0; // line of Money.dat, 0 the child
    int64_t answeredAt = 0; // milliseconds since 1970-01-01 UTC
    int64_t problem = 0;    // the same for every answer given to one problem
    char operation = '+';   // '+' or '-'
    std::string kind;       // KindLabel, e.g. "2位数+1位数"
    int32_t first = 0;
    int32_t second = 0;
    bool stepMode = false;  // column by column, else the whole result
    bool hintsOn = false;
    int32_t column = -1;    // 0 ones, 1 tens, 2 hundreds; -1 for a whole answer
    int32_t expected = 0;
    int32_t given = 0;
    bool correct = false;
    bool solved = false;    // this answer completed the problem
    double seconds = 0;     // since the problem, or the column, was shown
    bool hintShown = false; // the hint diagram was showing
    Mistake mistake = Mistake::None;

    friend bool operator==(const AnswerRow&, const AnswerRow&) = default;
};
