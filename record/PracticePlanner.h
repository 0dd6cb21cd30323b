// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/AnswerRow.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// Practice that leans towards what a child finds hard, for one player: the
// kinds with the most mistakes among the recent problems are set more often,
// and a problem answered wrong comes back a few problems later. No widgets,
// no files: it learns from the answers it is told and draws from the game's
// random generator.
//
// Problems are counted as they are answered, so a count read back from the
// record after a restart is the count the game kept: a problem answered
// wrong as the n-th comes back as the (n + kComeBackAfter)-th, however many
// mistakes come before or after it, and across a restart. Only one can be
// due at a time, as each problem has one place. A come-back still due when
// the game starts again (quit before it was set) is set first.
class PracticePlanner {
public:
    // A problem comes back this many problems after the one answered wrong
    // (so two others come in between).
    static constexpr int kComeBackAfter = 3;
    // ... and at most this often: a come-back answered wrong comes back once
    // more.
    static constexpr int kMaxReturns = 2;
    // The recent problems whose mistakes count.
    static constexpr size_t kRecentProblems = 20;

    // What one engine entry of the game's operation list offers: its kinds,
    // labelled as the record labels them.
    struct Offer {
        size_t engine = 0;
        char operation = '+';
        std::vector<std::string> kinds;
    };

    // The next problem: a kind of an engine, or a problem set again.
    struct Plan {
        size_t engine = 0;
        size_t kind = 0;
        bool replay = false;
        int32_t first = 0;
        int32_t second = 0;
    };

    // Starts over from a player's past answers, oldest first.
    void Start(const std::vector<AnswerRow>& past);
    // An answer as it is given, whether or not this planner chose its problem.
    void Note(const AnswerRow& answer);
    // Chooses the next problem among `offers`, which must not be empty and
    // whose kind lists must not be empty.
    Plan Choose(const std::vector<Offer>& offers);

    // Problems answered wrong among the recent ones, of one kind.
    int RecentMistakes(char operation, const std::string& kind) const;

private:
    struct RecentProblem {
        int64_t problem = 0;
        char operation = '+';
        std::string kind;
        bool wrong = false;
    };
    struct ComeBack {
        char operation = '+';
        std::string kind;
        int32_t first = 0;
        int32_t second = 0;
        int returns = 1; // the how-manieth time it comes back
        int64_t due = 0; // the count of answered problems at which it is set again
    };

    void StartProblem(const AnswerRow& answer);
    void Queue(const AnswerRow& answer);
    bool DueComeBack(const std::vector<Offer>& offers, Plan& plan);

    std::deque<RecentProblem> recent_; // oldest first
    std::deque<ComeBack> comeBacks_;   // by due count
    ComeBack current_;       // the come-back being answered, when replaying_
    bool replaying_ = false;
    bool seenProblem_ = false;
    int64_t lastProblem_ = 0; // the problem of the last answer noted
    int64_t answered_ = 0;    // problems answered so far, the current one included
};
