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
class PracticePlanner {
public:
    // A problem comes back this many problems after the one answered wrong
    // (so two others come in between).
    static constexpr int kComeBackAfter = 3;
    // ... and at most this often.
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
    // An answer as it is given.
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
        int64_t due = 0; // the problem count at which it is set again
    };

    void Queue(const AnswerRow& answer);
    bool TakeDueComeBack(const std::vector<Offer>& offers, Plan& plan);

    std::deque<RecentProblem> recent_; // oldest first
    std::deque<ComeBack> comeBacks_;   // by due count
    ComeBack lastReplay_;
    bool replaying_ = false;
    int64_t chosen_ = 0; // problems chosen so far
};
