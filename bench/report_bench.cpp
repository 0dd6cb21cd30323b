// The parents' report over a year of daily practice by two children:
// computing its figures, and building and showing its window.
#include "PracticeHistory.h"
#include "RecordFixture.h"
#include "report/ReportData.h"
#include "report/ReportWindow.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kChild = QString::fromUtf8("我");
const QString kSister = QString::fromUtf8("姐姐");

// Written once for all benchmarks: 365 days, 20 to 40 problems a day each.
const QString& YearRecord()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("Practice.db"));
        RecordFixture record(file);
        WritePracticeHistory(record, {kChild, 365, 20, 40, 1}, QDateTime::currentDateTime());
        WritePracticeHistory(record, {kSister, 365, 20, 40, 2, 1}, QDateTime::currentDateTime());
        return file;
    }();
    return path;
}

void BM_ReportData(benchmark::State& state)
{
    const QString& path = YearRecord();
    ReportData data;
    for (auto _ : state) {
        data = LoadReportData(path, {kChild, kSister}, QDateTime::currentDateTime());
        benchmark::DoNotOptimize(data.players.size());
    }
    state.counters["problems"] = data.players[0].problems + data.players[1].problems;
    state.counters["wrong_answers"] = data.players[0].wrongAnswers + data.players[1].wrongAnswers;
}
BENCHMARK(BM_ReportData)->Unit(benchmark::kMillisecond);

// What a parent waits for: the figures, the window with the first player's
// page, and its first painting.
void BM_OpenReportWindow(benchmark::State& state)
{
    const QString& path = YearRecord();
    for (auto _ : state) {
        ReportWindow window(path, {kChild, kSister});
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.grab().width());
    }
}
BENCHMARK(BM_OpenReportWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
