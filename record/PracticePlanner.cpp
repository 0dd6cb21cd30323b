// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/PracticePlanner.h"

#include "platform/Random.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// A kind with m recent mistakes is set (1 + kLean * m) times as often as one
// without, m counted up to kMostMistakes.
constexpr int64_t kLean = 3;
constexpr int kMostMistakes = 4;

bool SameProblem(char operation, int32_t first, int32_t second, const AnswerRow& answer)
{
    return answer.operation == operation && answer.first == first && answer.second == second;
}

} // namespace

void PracticePlanner::Start(const std::vector<AnswerRow>& past)
{
    *this = PracticePlanner();
    for (const AnswerRow& answer : past)
        Note(answer);
}

void PracticePlanner::Note(const AnswerRow& answer)
{
    if (!seenProblem_ || answer.problem != lastProblem_)
        StartProblem(answer);
    RecentProblem& problem = recent_.back();
    if (answer.correct || problem.wrong)
        return;
    problem.wrong = true; // the first wrong answer of a problem counts
    Queue(answer);
}

// The first answer to a problem: it takes the next place in the count, and is
// the due come-back when it is the same problem.
void PracticePlanner::StartProblem(const AnswerRow& answer)
{
    seenProblem_ = true;
    lastProblem_ = answer.problem;
    ++answered_;
    recent_.push_back({answer.problem, answer.operation, answer.kind, false});
    if (recent_.size() > kRecentProblems)
        recent_.pop_front();
    replaying_ = false;
    if (!comeBacks_.empty() && comeBacks_.front().due <= answered_) {
        const ComeBack due = comeBacks_.front();
        comeBacks_.pop_front();
        if (SameProblem(due.operation, due.first, due.second, answer)) {
            current_ = due;
            replaying_ = true;
        }
        // Else its place went to a problem chosen without this planner (the
        // parents' switch was off): it is not owed any more.
    }
}

void PracticePlanner::Queue(const AnswerRow& answer)
{
    const int returns = replaying_ ? current_.returns + 1 : 1;
    if (returns > kMaxReturns)
        return;
    // Never due before one already waiting: that one was owed first.
    int64_t due = answered_ + kComeBackAfter;
    if (!comeBacks_.empty())
        due = std::max(due, comeBacks_.back().due + 1);
    comeBacks_.push_back({answer.operation, answer.kind, answer.first, answer.second, returns, due});
}

int PracticePlanner::RecentMistakes(char operation, const std::string& kind) const
{
    return int(std::count_if(recent_.begin(), recent_.end(), [&](const RecentProblem& problem) {
        return problem.wrong && problem.operation == operation && problem.kind == kind;
    }));
}

bool PracticePlanner::DueComeBack(const std::vector<Offer>& offers, Plan& plan)
{
    while (!comeBacks_.empty() && comeBacks_.front().due <= answered_ + 1) {
        const ComeBack& waiting = comeBacks_.front();
        // Only while its kind is still chosen in the settings.
        for (const Offer& offer : offers) {
            if (offer.operation != waiting.operation)
                continue;
            const auto kind = std::find(offer.kinds.begin(), offer.kinds.end(), waiting.kind);
            if (kind != offer.kinds.end()) {
                plan = {offer.engine, size_t(kind - offer.kinds.begin()), true, waiting.first, waiting.second};
                return true;
            }
        }
        comeBacks_.pop_front();
    }
    return false;
}

// Without mistakes every entry of the operation list is as likely as today,
// and every kind within it too; mistakes multiply a kind's share.
PracticePlanner::Plan PracticePlanner::Choose(const std::vector<Offer>& offers)
{
    Plan plan;
    if (DueComeBack(offers, plan))
        return plan;

    int64_t common = 1; // a multiple of every offer's number of kinds
    for (const Offer& offer : offers)
        common = std::lcm(common, int64_t(offer.kinds.size()));
    std::vector<int64_t> weights;
    int64_t total = 0;
    for (const Offer& offer : offers) {
        for (const std::string& kind : offer.kinds) {
            const int mistakes = std::min(RecentMistakes(offer.operation, kind), kMostMistakes);
            weights.push_back(common / int64_t(offer.kinds.size()) * (1 + kLean * mistakes));
            total += weights.back();
        }
    }
    int64_t draw = Rng::Below(int32_t(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())));
    size_t index = 0;
    for (const Offer& offer : offers) {
        for (size_t kind = 0; kind < offer.kinds.size(); ++kind, ++index) {
            if (draw < weights[index])
                return {offer.engine, kind, false, 0, 0};
            draw -= weights[index];
        }
    }
    return {offers.back().engine, offers.back().kinds.size() - 1, false, 0, 0};
}
