// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/PracticePlanner.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class PracticeRecord;
class TEngineBase;

// A player as the practice record knows them: their line of Money.dat and
// the name on it, UTF-8.
struct PracticePlayer {
    int32_t slot = 0;
    std::string name;
};

// The practice of one run of the game: every judged answer goes to the
// practice record, and, when a parent has turned it on, each player's planner
// chooses their problems. The record is opened at once and a record that
// cannot be opened keeps nothing (see PracticeRecord).
class PracticeSession {
public:
    explicit PracticeSession(const std::string& recordPath);
    ~PracticeSession();
    PracticeSession(const PracticeSession&) = delete;
    PracticeSession& operator=(const PracticeSession&) = delete;

    PracticeRecord& Record() { return *record_; }

    // With leaning practice on, `player`'s planner chooses the next problem
    // among `playable` (an engine listed twice is offered twice) and its
    // engine is returned; null when the switch is off. `playable` must not be
    // empty, and its engines must have kinds.
    TEngineBase* ChooseEngine(const PracticePlayer& player, const std::vector<TEngineBase*>& playable);
    // Sets the next problem on `engine`: the one chosen for it, else one of
    // the engine's own drawing.
    void SetProblem(TEngineBase& engine);
    // The answer `engine` has just judged, given by `player`; `hintShown`:
    // the hint diagram was showing.
    void Judged(const PracticePlayer& player, TEngineBase& engine, bool hintShown);

private:
    using PlayerKey = std::pair<int32_t, std::string>;

    PracticePlanner& PlannerOf(const PracticePlayer& player);

    std::unique_ptr<PracticeRecord> record_;
    std::map<PlayerKey, PracticePlanner> planners_; // made on a player's first leaning choice
    std::optional<PracticePlanner::Plan> plan_;
    const TEngineBase* planned_ = nullptr; // the engine plan_ is for
    int64_t problemId_ = 0;
};
