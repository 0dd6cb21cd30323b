// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// The practice record: what keeping one answer costs, in a new record and in
// one that already holds a year of daily practice.
#include "mistakes/NameMistake.h"
#include "record/PracticeRecord.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// About 50 answers a day for a year.
constexpr int kYearOfAnswers = 365 * 50;
// The product is 86,400,000 and fits an int, so it is complete before it widens to int64_t.
constexpr int64_t kDayMs = 24 * 3600 * 1000;

// Each field follows from n alone, so every run writes the same rows. Neighbouring n share a
// problem and take its columns 0 and 1: n = 6 and n = 7 both give problem 3.
AnswerRow Row(int64_t n)
{
    AnswerRow row;
    row.player = "我";
    // Fifty answers a day lie 1,728,000 ms apart, so the time rises strictly with n.
    row.answeredAt = 1735689600000 + n * (kDayMs / 50);
    row.problem = n / 2;
    row.operation = n % 3 == 0 ? '-' : '+';
    row.kind = row.operation == '+' ? "2位数+2位数" : "2位数-1位数";
    row.first = 35 + int32_t(n % 60);
    row.second = 8 + int32_t(n % 7);
    row.stepMode = true;
    row.hintsOn = true;
    row.column = int32_t(n % 2);
    row.expected = 13;
    // Each fourth row (n = 0, 4, 8) is wrong by one, which sets both correct and mistake below.
    row.given = n % 4 == 0 ? 12 : 13;
    row.correct = row.given == row.expected;
    row.seconds = 2.5;
    row.mistake = row.correct ? Mistake::None : Mistake::OffByOne;
    return row;
}

void RecordAnswers(benchmark::State& state, int before)
{
    // Declared before the record and so destroyed after it: the folder outlasts the object that
    // uses the file inside.
    QTemporaryDir dir;
    PracticeRecord record(dir.path().toStdString() + "/Practice.db");
    if (!record.IsOpen()) {
        state.SkipWithError("the record did not open");
        return;
    }
    // Runs on from the untimed filling into the timed loop, so timed rows carry later times than
    // those already held.
    int64_t n = 0;
    for (; n < before; ++n)
        record.Add(Row(n));
    for (auto _ : state)
        benchmark::DoNotOptimize(record.Add(Row(n++)));
}

void NameMistakes(benchmark::State& state)
{
    int32_t given = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NameWholeMistake('-', 153, 57, given));
        // 7 and 1000 share no factor, so all values 0 to 999 come up before one repeats, the right
        // answer 96 among them.
        given = (given + 7) % 1000;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("RecordOneAnswer/new record", RecordAnswers, 0)
        ->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("RecordOneAnswer/a year of answers", RecordAnswers, kYearOfAnswers)
        ->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("NameWholeMistake/153-57", NameMistakes)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
