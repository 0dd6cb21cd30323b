// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/PracticeSession.h"

#include "algo/ColumnDigits.h"
#include "algo/TEngineBase.h"
#include "mistakes/NameMistake.h"
#include "record/PracticeRecord.h"

#include <QDateTime>

#include <algorithm>

namespace {

// How many of a player's past answers the planner learns from when the
// player first plays in a run: enough to hold the recent problems that lean
// the choice and the last few problems whose come-backs may still be owed,
// even where a child tried many times or worked three columns a problem.
// Read once a player a run.
constexpr int kPastAnswers = 300;

// The kind of the problem in play. A problem set straight from its operands
// has no kind of its own; its digit counts stand for it.
std::string KindOfProblem(const TEngineBase& engine)
{
    ProblemKind kind = engine.CurrentKind();
    if (kind.FirstDigits == 0)
        kind = ProblemKind{ColumnDigits::Count(engine.GetItem().First), ColumnDigits::Count(engine.GetItem().Second)};
    return KindLabel(kind, engine.Operation());
}

Mistake MistakeOf(const TEngineBase& engine, const TEngineBase::Judgement& judged)
{
    if (judged.right)
        return Mistake::None;
    const rItem& item = engine.GetItem();
    if (judged.column >= 0)
        return NameColumnMistake(engine.Operation(), item.First, item.Second, judged.column, judged.given);
    return NameWholeMistake(engine.Operation(), item.First, item.Second, judged.given);
}

} // namespace

PracticeSession::PracticeSession(const std::string& recordPath)
    : record_(std::make_unique<PracticeRecord>(recordPath))
{
}

PracticeSession::~PracticeSession() = default;

PracticePlanner& PracticeSession::PlannerOf(const PracticePlayer& player)
{
    const PlayerKey key{player.slot, player.name};
    auto found = planners_.find(key);
    if (found == planners_.end()) {
        found = planners_.emplace(key, PracticePlanner()).first;
        found->second.Start(record_->RecentAnswers(player.slot, player.name, kPastAnswers));
    }
    return found->second;
}

TEngineBase* PracticeSession::ChooseEngine(const PracticePlayer& player, const std::vector<TEngineBase*>& playable)
{
    plan_.reset();
    planned_ = nullptr;
    if (!record_->LeanPractice())
        return nullptr;
    std::vector<PracticePlanner::Offer> offers;
    for (size_t i = 0; i < playable.size(); ++i) {
        const TEngineBase& engine = *playable[i];
        PracticePlanner::Offer offer{i, engine.Operation(), {}};
        for (const ProblemKind& kind : engine.GetKinds())
            offer.kinds.push_back(KindLabel(kind, engine.Operation()));
        offers.push_back(std::move(offer));
    }
    plan_ = PlannerOf(player).Choose(offers);
    planned_ = playable[plan_->engine];
    return playable[plan_->engine];
}

void PracticeSession::SetProblem(TEngineBase& engine)
{
    // Unique across runs, in the order the problems were set.
    problemId_ = std::max<int64_t>(QDateTime::currentMSecsSinceEpoch(), problemId_ + 1);
    if (plan_ && planned_ == &engine) {
        if (plan_->replay)
            engine.ReplayProblem(plan_->kind, plan_->first, plan_->second);
        else
            engine.NewProblemOfKind(plan_->kind);
    } else {
        engine.NewProblem();
    }
    plan_.reset();
    planned_ = nullptr;
}

void PracticeSession::Judged(const PracticePlayer& player, TEngineBase& engine, bool hintShown)
{
    if (problemId_ == 0) // a problem set without SetProblem
        problemId_ = QDateTime::currentMSecsSinceEpoch();
    const TEngineBase::Judgement& judged = engine.LastJudgement();
    AnswerRow row;
    row.player = player.name;
    row.playerSlot = player.slot;
    row.answeredAt = QDateTime::currentMSecsSinceEpoch();
    row.problem = problemId_;
    row.operation = engine.Operation();
    row.kind = KindOfProblem(engine);
    row.first = engine.GetItem().First;
    row.second = engine.GetItem().Second;
    row.stepMode = engine.GetMultiStepOn();
    row.hintsOn = engine.GetHintOn();
    row.column = judged.column;
    row.expected = judged.expected;
    row.given = judged.given;
    row.correct = judged.right;
    row.solved = judged.right && engine.IsSolved();
    row.seconds = judged.shownMs / 1000.0;
    row.hintShown = hintShown;
    row.mistake = MistakeOf(engine, judged);
    record_->Add(row);
    // A planner learns the answers before its first choice from the record.
    const auto planner = planners_.find({player.slot, player.name});
    if (planner != planners_.end())
        planner->second.Note(row);
}
