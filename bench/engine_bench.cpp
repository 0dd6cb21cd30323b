// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// Problem engines: how long NewProblem takes for each kind, and one frame's
// painting of the blackboard and the hint diagram.
#include "algo/TAdd.h"
#include "algo/TDec.h"
#include "common/AppDir.h"
#include "platform/Bitmap.h"
#include "platform/Gbk.h"
#include "platform/TextFile.h"
#include "platform/Ticks.h"
#include "settings/SettingsFiles.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Each string serves twice: as the line written to the addition settings file and, after
// "NewProblem/", as the benchmark's name.
const char* const kAdditionKinds[] = {
    "1位数+1位数>10(1硬币)", "2位数+1位数", "2位数+2位数", "3位数+1位数", "3位数+2位数", "3位数+3位数",
    "3位数+3位数=1998",      "2位数+2位数=198", "2位数+2位数<25",
};
const char* const kSubtractionKinds[] = {
    "1位数-1位数", "2位数-1位数", "2位数-2位数", "3位数-1位数", "3位数-2位数", "3位数-3位数",
};

// Every engine here is built on these same two bitmaps, so each draws over what the previous one
// left.
Bitmap board(170, 196);
Bitmap hint(100, 100);

// The literals are UTF-8 here and are converted to GBK before they are saved.
void WriteKinds(const char* file, const char* line)
{
    SaveLines(SettingsFiles::SetPath(file), {ToGbk(QString::fromUtf8(line))});
}

template <class Engine>
void NewProblem(benchmark::State& state, const char* kindsFile, const char* kind)
{
    // Written before the engine is constructed, so whenever it reads the file it finds this kind.
    // Both steps stay outside the timed loop.
    WriteKinds(kindsFile, kind);
    Engine engine(board, hint);
    for (auto _ : state) {
        engine.NewProblem();
        // Using the result keeps the compiler from discarding the work being timed.
        benchmark::DoNotOptimize(engine.GetItem().First);
    }
}

// A busy frame: notes, frame, answered digit and question mark, and the
// hint diagram due.
void PaintFrame(benchmark::State& state, TEngineBase& engine, int32_t first, int32_t second, int32_t answer)
{
    // The problem starts at 1000 and is painted at 100000, a gap of 99000 ticks. The clock then
    // stands still, so each iteration paints at the same moment.
    Ticks::FreezeForTest(1000);
    engine.StartProblem(first, second);
    engine.CheckAnswer(answer);
    engine.NextColumn();
    Ticks::FreezeForTest(100000);
    for (auto _ : state) {
        engine.DrawProblem();
        engine.DrawHint();
    }
    Ticks::ResetForTest();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir appDir;
    SetAppDir(appDir.path().toStdString());
    // The folder has to exist before the settings files are saved into it, and the files before
    // the engines below are constructed.
    QDir().mkpath(appDir.path() + "/Set");
    SaveLines(SettingsFiles::SetPath(SettingsFiles::kBasic), SettingsFiles::BasicLines({}));
    WriteKinds(SettingsFiles::kAddSet, kAdditionKinds[0]);
    WriteKinds(SettingsFiles::kDecSet, kSubtractionKinds[0]);

    for (const char* kind : kAdditionKinds)
        benchmark::RegisterBenchmark((std::string("NewProblem/") + kind).c_str(), NewProblem<TAdd>,
                                     SettingsFiles::kAddSet, kind);
    for (const char* kind : kSubtractionKinds)
        benchmark::RegisterBenchmark((std::string("NewProblem/") + kind).c_str(), NewProblem<TDec>,
                                     SettingsFiles::kDecSet, kind);

    // The lambdas hold these engines by reference and run only inside RunSpecifiedBenchmarks, so
    // both must live until it returns.
    TAdd add(board, hint);
    TDec dec(board, hint);
    benchmark::RegisterBenchmark("DrawProblem+DrawHint/58+67", [&](benchmark::State& state) {
        // 15 answers the units column: 8 + 7, carry included.
        PaintFrame(state, add, 58, 67, 15);
    })->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DrawProblem+DrawHint/123-45", [&](benchmark::State& state) {
        // 8 answers the units column after borrowing: 13 - 5.
        PaintFrame(state, dec, 123, 45, 8);
    })->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
