// The practice half of TMainClass: each judged answer goes to the practice
// record, and, when a parent has turned it on, the planner picks the next
// problem.
#include "scene/TMainClass.h"

#include "algo/ColumnDigits.h"
#include "algo/TEngineBase.h"
#include "mistakes/NameMistake.h"
#include "platform/Gbk.h"
#include "record/PracticeRecord.h"

#include <QDateTime>

#include <algorithm>

namespace {

// How many of a player's past answers the planner learns from when the
// player first plays in a run.
constexpr int kPastAnswers = 60;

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

TEngineBase* TMainClass::CurrentEngineBase() const
{
    for (const auto& engine : engines_)
        if (engine.get() == CurrentEngine)
            return engine.get();
    return nullptr;
}

PracticePlanner& TMainClass::CurrentPlanner()
{
    const auto key = std::make_pair(CurrentPlayerSlot(), FromGbk(PlayerName()).toStdString());
    auto found = planners_.find(key);
    if (found == planners_.end()) {
        found = planners_.emplace(key, PracticePlanner()).first;
        found->second.Start(practice_->RecentAnswers(int32_t(key.first), key.second, kPastAnswers));
    }
    return found->second;
}

bool TMainClass::ChooseLeaning(const std::vector<int32_t>& playable)
{
    if (!practice_->LeanPractice())
        return false;
    std::vector<PracticePlanner::Offer> offers;
    for (const int32_t index : playable) {
        const TEngineBase& engine = *engines_[size_t(index)];
        PracticePlanner::Offer offer{size_t(index), engine.Operation(), {}};
        for (const ProblemKind& kind : engine.GetKinds())
            offer.kinds.push_back(KindLabel(kind, engine.Operation()));
        offers.push_back(std::move(offer));
    }
    plan_ = CurrentPlanner().Choose(offers);
    CurrentEngine = engines_[plan_->engine].get();
    return true;
}

void TMainClass::NewProblem()
{
    TEngineBase* engine = CurrentEngineBase();
    if (engine == nullptr)
        return;
    // Unique across runs, in the order the problems were set.
    problemId_ = std::max<int64_t>(QDateTime::currentMSecsSinceEpoch(), problemId_ + 1);
    if (plan_ && engines_[plan_->engine].get() == engine) {
        if (plan_->replay)
            engine->ReplayProblem(plan_->kind, plan_->first, plan_->second);
        else
            engine->NewProblemOfKind(plan_->kind);
    } else {
        engine->NewProblem();
    }
    plan_.reset();
}

void TMainClass::RecordAnswer()
{
    TEngineBase* engine = CurrentEngineBase();
    if (engine == nullptr)
        return;
    if (problemId_ == 0) // a problem set without NewProblem
        problemId_ = QDateTime::currentMSecsSinceEpoch();
    const TEngineBase::Judgement& judged = engine->LastJudgement();
    AnswerRow row;
    row.player = FromGbk(PlayerName()).toStdString();
    row.playerSlot = int32_t(CurrentPlayerSlot());
    row.answeredAt = QDateTime::currentMSecsSinceEpoch();
    row.problem = problemId_;
    row.operation = engine->Operation();
    row.kind = KindOfProblem(*engine);
    row.first = engine->GetItem().First;
    row.second = engine->GetItem().Second;
    row.stepMode = engine->GetMultiStepOn();
    row.hintsOn = engine->GetHintOn();
    row.column = judged.column;
    row.expected = judged.expected;
    row.given = judged.given;
    row.correct = judged.right;
    row.solved = judged.right && engine->IsSolved();
    row.seconds = judged.shownMs / 1000.0;
    row.hintShown = HintOpacity() > 0;
    row.mistake = MistakeOf(*engine, judged);
    practice_->Add(row);
    // A planner learns the answers before its first choice from the record.
    const auto planner = planners_.find({CurrentPlayerSlot(), row.player});
    if (planner != planners_.end())
        planner->second.Note(row);
}
