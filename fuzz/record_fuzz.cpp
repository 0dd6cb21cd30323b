// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// The practice record as a damaged or hand-edited file can hold it, read by
// the game's record, the practice planner, the options switch and the
// parents' report.
#include "FuzzSupport.h"
#include "RecordFuzzDb.h"

#include "record/PracticePlanner.h"
#include "record/PracticeRecord.h"
#include "report/MistakeBook.h"
#include "report/PlayerOverview.h"
#include "report/PracticeOptions.h"
#include "report/ReportData.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>

#include <memory>

namespace {

// Works through the record as play would: past answers feed a planner, the planner picks from
// fixed offers, and the option is stored and read back. The record object is gone when this
// returns, before the report opens the same path, but changes it stored stay in the file.
void ReadAsTheGame(const QString& path)
{
    PracticeRecord record(path.toStdString());
    for (const auto& [slot, name] : {std::pair<int32_t, const char*>{0, "我"}, {1, "弟弟"}, {2, ""}}) {
        const std::vector<AnswerRow> past = record.RecentAnswers(slot, name, 40);
        Expect(past.size() <= 40, "no more answers than asked for");
        // A new planner for each player keeps one player's history out of another's choices.
        PracticePlanner planner;
        planner.Start(past);
        // The leading numbers 0 and 1 match the positions in the list, which is what lets
        // plan.engine index it below.
        const std::vector<PracticePlanner::Offer> offers{{0, '+', {"2位数+1位数", "1位数+1位数>10"}},
                                                         {1, '-', {"2位数-1位数"}}};
        for (int i = 0; i < 8; ++i) {
            const PracticePlanner::Plan plan = planner.Choose(offers);
            // The order of the two tests matters: offers[plan.engine] is read only once the engine
            // is known to be in range.
            Expect(plan.engine < offers.size() && plan.kind < offers[plan.engine].kinds.size(),
                   "the plan is one of the offers");
            // Operands are checked only for a replay; for any other plan they are left unexamined.
            Expect(!plan.replay || (plan.first >= 0 && plan.first <= 999 && plan.second >= 0 && plan.second <= 999),
                   "a problem set again has operands of three digits at most");
        }
    }
    if (record.IsReadOnly())
        Expect(!record.Add(AnswerRow{}), "a newer record is never written");
    // The switch reads back what was stored, whatever the options table was.
    for (const bool on : {true, false, true})
        if (record.SetOption("lean_practice", on ? "1" : "0"))
            Expect(record.LeanPractice() == on, "the game's switch reads back what it stored");
}

// Writes the switch before loading the report, so the report is read from a file this function may
// have changed. A write that fails is accepted and only skips the reading back.
void ReadAsTheReport(const QString& path)
{
    for (const bool on : {false, true})
        if (WriteLeanPractice(path, on))
            Expect(ReadLeanPractice(path) == on, "the report's switch reads back what it stored");

    // The third name repeats the first, so two slots ask for the same player's name. The moment is
    // fixed rather than taken from the clock, which keeps a kept input repeatable.
    const ReportData data = LoadReportData(path, {QStringLiteral("我"), QStringLiteral("弟弟"), QStringLiteral("我")},
                                           QDateTime(QDate(2026, 3, 10), QTime(15, 0)));
    Expect(data.skippedRows >= 0, "rows left out are counted");
    for (const PlayerReport& page : data.players) {
        // Each count is part of the next: 6 right first time, 8 solved and 10 problems would pass,
        // 9 right first time with 8 solved would not.
        Expect(page.rightFirstTime <= page.solved && page.solved <= page.problems, "counts nest");
        Expect(page.problemsWithHintShown <= page.problemsWithHintsOn && page.problemsWithHintsOn <= page.solved,
               "hint counts nest");
        int kinds = 0;
        for (const KindScore& kind : page.kinds)
            kinds += kind.problems;
        // The sum catches a problem left out of the kinds as well as one counted twice: kinds of 3
        // and 4 need exactly 7 problems.
        Expect(kinds == page.problems, "every problem has its kind");
        Expect(page.mistakeBook.size() <= kMistakeBookSize && page.mistakeBook.size() <= page.mistakeBookTotal,
               "the mistake book shows at most what there is");
        // The checks above hold for an empty page too; only the widgets are left out for it.
        if (page.problems == 0)
            continue;
        // The page is built and its problems drawn, as a parent would see them.
        const std::unique_ptr<QWidget> overview(PlayerOverview(page));
        const std::unique_ptr<QWidget> book(MistakeBookPage(page));
        for (const WrongProblem& problem : page.mistakeBook) {
            ColumnFormView view(problem);
            QImage image(view.size(), QImage::Format_ARGB32);
            view.render(&image);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureApplication();
    const QString path = WriteFuzzedRecord(Bytes(data, size));
    ReadAsTheGame(path);
    ReadAsTheReport(path);
    return 0;
}
