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
// Wrong problems waiting to come back; older ones give way.
constexpr size_t kMostComeBacks = 3;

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
    if (recent_.empty() || recent_.back().problem != answer.problem) {
        recent_.push_back({answer.problem, answer.operation, answer.kind, false});
        if (recent_.size() > kRecentProblems)
            recent_.pop_front();
    }
    RecentProblem& problem = recent_.back();
    if (answer.correct || problem.wrong)
        return;
    problem.wrong = true; // the first wrong answer of a problem counts
    Queue(answer);
}

void PracticePlanner::Queue(const AnswerRow& answer)
{
    int returns = 1;
    if (replaying_ && SameProblem(lastReplay_.operation, lastReplay_.first, lastReplay_.second, answer))
        returns = lastReplay_.returns + 1;
    if (returns > kMaxReturns)
        return;
    for (const ComeBack& waiting : comeBacks_)
        if (SameProblem(waiting.operation, waiting.first, waiting.second, answer))
            return;
    // Spaced out, so that two mistakes in a row do not come back in a row.
    int64_t due = chosen_ + kComeBackAfter;
    if (!comeBacks_.empty())
        due = std::max(due, comeBacks_.back().due + 2);
    comeBacks_.push_back({answer.operation, answer.kind, answer.first, answer.second, returns, due});
    if (comeBacks_.size() > kMostComeBacks)
        comeBacks_.pop_front();
}

int PracticePlanner::RecentMistakes(char operation, const std::string& kind) const
{
    return int(std::count_if(recent_.begin(), recent_.end(), [&](const RecentProblem& problem) {
        return problem.wrong && problem.operation == operation && problem.kind == kind;
    }));
}

bool PracticePlanner::TakeDueComeBack(const std::vector<Offer>& offers, Plan& plan)
{
    while (!comeBacks_.empty() && comeBacks_.front().due <= chosen_) {
        const ComeBack waiting = comeBacks_.front();
        comeBacks_.pop_front();
        // Only while its kind is still chosen in the settings.
        for (const Offer& offer : offers) {
            if (offer.operation != waiting.operation)
                continue;
            const auto kind = std::find(offer.kinds.begin(), offer.kinds.end(), waiting.kind);
            if (kind == offer.kinds.end())
                continue;
            plan = {offer.engine, size_t(kind - offer.kinds.begin()), true, waiting.first, waiting.second};
            lastReplay_ = waiting;
            replaying_ = true;
            return true;
        }
    }
    return false;
}

// Without mistakes every entry of the operation list is as likely as today,
// and every kind within it too; mistakes multiply a kind's share.
PracticePlanner::Plan PracticePlanner::Choose(const std::vector<Offer>& offers)
{
    ++chosen_;
    replaying_ = false;
    Plan plan;
    if (TakeDueComeBack(offers, plan))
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
