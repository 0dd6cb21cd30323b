// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// The parents' report over big records: a year of daily practice by one
// child (about 18,000 answers), and several children over a year (about
// 100,000): computing its figures, building and showing its window, and the
// CSV export of the whole record.
#include "PracticeHistory.h"
#include "RecordFixture.h"
#include "report/RecordCsv.h"
#include "report/ReportData.h"
#include "report/ReportWindow.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

const QStringList kPlayers{QString::fromUtf8("我"), QString::fromUtf8("姐姐"), QString::fromUtf8("弟弟"),
                           QString::fromUtf8("哥哥"), QString::fromUtf8("妹妹")};

// A year of 28 to 56 problems a day for each of `children` players, written
// once for all benchmarks.
const QString& YearRecord(int children)
{
    static QTemporaryDir dir;
    static std::map<int, QString> paths;
    auto found = paths.find(children);
    if (found != paths.end())
        return found->second;
    const QString file = dir.filePath(QStringLiteral("Practice-%1.db").arg(children));
    RecordFixture record(file);
    for (int child = 0; child < children; ++child)
        WritePracticeHistory(record, {kPlayers[child], 365, 28, 56, unsigned(child + 1), child},
                             QDateTime::currentDateTime());
    return paths.emplace(children, file).first->second;
}

int Answers(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
    db.setDatabaseName(path);
    int answers = 0;
    if (db.open()) {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("SELECT COUNT(*) FROM answers")) && query.next())
            answers = query.value(0).toInt();
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    return answers;
}

void BM_ReportData(benchmark::State& state)
{
    const int children = int(state.range(0));
    const QString& path = YearRecord(children);
    for (auto _ : state) {
        const ReportData data = LoadReportData(path, kPlayers.mid(0, children), QDateTime::currentDateTime());
        benchmark::DoNotOptimize(data.players.size());
    }
    state.counters["answers"] = Answers(path);
}
BENCHMARK(BM_ReportData)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

// What a parent waits for once the library is loaded: the figures, the
// window with the first player's page, and its first painting.
void BM_OpenReportWindow(benchmark::State& state)
{
    const int children = int(state.range(0));
    const QString& path = YearRecord(children);
    for (auto _ : state) {
        ReportWindow window(path, kPlayers.mid(0, children));
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.grab().width());
    }
    state.counters["answers"] = Answers(path);
}
BENCHMARK(BM_OpenReportWindow)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_ExportCsv(benchmark::State& state)
{
    const QString& path = YearRecord(int(state.range(0)));
    QTemporaryDir out;
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportRecordCsv(path, out.filePath(QStringLiteral("record.csv"))));
    state.counters["answers"] = Answers(path);
}
BENCHMARK(BM_ExportCsv)->Arg(5)->Unit(benchmark::kMillisecond);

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
