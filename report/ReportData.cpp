// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportData.h"

#include "record/AnswerColumns.h"
#include "record/AnswerReader.h"
#include "record/RecordMigration.h"
#include "record/RecordSchema.h"
#include "report/RecordConnection.h"
#include "report/ReportText.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Turns the answers table into one page of figures a player, in a single pass over the rows.
// ReadTallies hands each valid row to Tally, which folds it into its problem and its mistake
// count; SumProblems, SumMistakes and FillMistakeBook then write a page from the finished tally.
// Slot and name together are the key that joins a page to its tally. Pages for the ledger exist
// before the record is opened, so they are there, without figures, when it cannot be read.
constexpr int kTwoWeeks = 14;
constexpr int kTrendDays = 30;
constexpr int kTopMistakes = 3;

// The local days from `first` to `last`, found by their midnights: a year of
// problems is too many to turn each time into a local date.
class DayFinder {
public:
    DayFinder(const QDate& first, const QDate& last) : first_(first)
    {
        // Runs one midnight past `last` to give the last day an end: 30 days make 31 midnights.
        // Each is asked for by itself, so a day of 23 or 25 hours keeps its true length.
        for (QDate day = first; day <= last.addDays(1); day = day.addDays(1))
            midnights_.push_back(QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch());
    }
    // Days since `first`, or -1 outside the days.
    int DayIndex(qint64 msSinceEpoch) const
    {
        // The first midnight after the time closes its day, so the day is the one before: a time
        // on the first day finds entry 1 and gives 0. Finding the first entry means too early,
        // finding none too late.
        const auto next = std::upper_bound(midnights_.begin(), midnights_.end(), msSinceEpoch);
        if (next == midnights_.begin() || next == midnights_.end())
            return -1;
        return int(next - midnights_.begin()) - 1;
    }
    QDate Day(int index) const { return first_.addDays(index); }

private:
    QDate first_;
    QVector<qint64> midnights_;
};

// One problem, summed over its answers as they are read. Every value comes
// checked from the record, so the sums stay far inside their types.
struct ProblemSummary {
    std::string kind;
    char operation = '+';
    int first = 0;
    int second = 0;
    int64_t shownAt = 0;     // ms: the earliest answer's time less its seconds
    int64_t lastAt = 0;      // ms: the latest answer
    int64_t lastWrongAt = -1; // ms: the latest wrong answer, -1 for none
    int wrong = 0;
    bool solved = false;
    bool stepMode = false;
    bool hintsOn = false;
    bool hintShown = false;
    unsigned rightColumns = 0; // a bit a column answered right
    QVector<WrongAnswer> wrongAnswers; // the earliest of each column
    QVector<int64_t> wrongAt;         // ... and when each was given
};

struct MistakeTally {
    int count = 0;
    int64_t newestAt = -1;
    AnswerRow example; // the newest wrong answer with this mistake
};

// Everything read of one player, before it is turned into a page.
struct PlayerTally {
    std::vector<ProblemSummary> problems; // in the order they were first answered
    // Problem number to position in `problems`; a position stays good when the vector grows, where
    // a pointer would not.
    std::unordered_map<int64_t, size_t> problemIndex;
    std::map<Mistake, MistakeTally> mistakes;
    int wrongAnswers = 0;
};

void Tally(const AnswerRow& row, PlayerTally& tally)
{
    // The size before the push is the position the new problem is about to take; for a known
    // problem try_emplace leaves the old position alone.
    auto [found, isNew] = tally.problemIndex.try_emplace(row.problem, tally.problems.size());
    // Step by step, the seconds belong to one column, so the minimum below finds the start of the
    // whole problem. Answers at 10000 ms after 4.5 s and at 13000 ms after 3 s started at 5500 and
    // 10000: 5500 stays, and the problem took 7.5 s.
    const int64_t shownAt = row.answeredAt - qint64(row.seconds * 1000);
    if (isNew) {
        ProblemSummary p;
        p.kind = row.kind;
        p.operation = row.operation;
        p.first = row.first;
        p.second = row.second;
        p.shownAt = shownAt;
        p.lastAt = row.answeredAt;
        tally.problems.push_back(std::move(p));
    }
    ProblemSummary& p = tally.problems[found->second];
    p.shownAt = std::min(p.shownAt, shownAt);
    p.lastAt = std::max(p.lastAt, row.answeredAt);
    p.solved = p.solved || row.solved;
    p.stepMode = p.stepMode || row.stepMode;
    p.hintsOn = p.hintsOn || row.hintsOn;
    p.hintShown = p.hintShown || row.hintShown;
    if (row.correct) {
        // A whole answer has column -1, which has no bit and must not be used as a shift.
        if (row.column >= 0)
            p.rightColumns |= 1u << row.column;
        return;
    }
    ++p.wrong;
    p.lastWrongAt = std::max(p.lastWrongAt, row.answeredAt);
    const WrongAnswer answer{row.column, row.expected, row.given, row.mistake};
    // One wrong answer is kept for each column, the earliest by time, with -1 as a column of its
    // own. A 7 and later a 9 wrongly written in the tens keep the 7, though `wrong` counts both.
    const auto same = std::find_if(p.wrongAnswers.begin(), p.wrongAnswers.end(),
                                   [&](const WrongAnswer& a) { return a.column == row.column; });
    if (same == p.wrongAnswers.end()) {
        p.wrongAnswers.push_back(answer);
        p.wrongAt.push_back(row.answeredAt);
    } else if (row.answeredAt < p.wrongAt[same - p.wrongAnswers.begin()]) {
        *same = answer;
        p.wrongAt[same - p.wrongAnswers.begin()] = row.answeredAt;
    }

    ++tally.wrongAnswers;
    MistakeTally& m = tally.mistakes[row.mistake];
    ++m.count;
    // Of two wrong answers at the same millisecond, the row read later becomes the example.
    if (row.answeredAt >= m.newestAt) {
        m.newestAt = row.answeredAt;
        m.example = row;
    }
}

// Sorts the caller's list in place and needs at least one value, since an empty list would be
// indexed at -1. One long pause hardly moves the result: 4, 6 and 90 give 6, while 4 and 10 give
// 7.
double Median(QVector<double>& values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Adds to the page's counts and lists, so it must run just once on a fresh page. An empty tally
// still yields the fourteen days, all at zero.
void SumProblems(const PlayerTally& tally, const QDate& today, PlayerReport& report)
{
    const QDate trendStart = today.addDays(1 - kTrendDays);
    const DayFinder days(trendStart, today);
    // 30 - 14 = 16: day indexes 16 to 29 are the two weeks, and 29 is today.
    const int firstOfTwoWeeks = kTrendDays - kTwoWeeks; // as a day index
    for (int i = 0; i < kTwoWeeks; ++i)
        report.lastTwoWeeks.push_back({days.Day(firstOfTwoWeeks + i), 0});
    QVector<QVector<double>> secondsByDay(kTrendDays);
    std::unordered_map<std::string, qsizetype> kindIndex;

    for (const ProblemSummary& p : tally.problems) {
        ++report.problems;
        report.mistakeBookTotal += p.wrong > 0 ? 1 : 0;
        const bool rightFirstTime = p.solved && p.wrong == 0;
        report.rightFirstTime += rightFirstTime ? 1 : 0;
        // These positions in report.kinds hold only until the sort below, which therefore waits
        // for the end of the loop.
        const auto [kind, isNew] = kindIndex.try_emplace(p.kind, report.kinds.size());
        if (isNew)
            report.kinds.push_back({QString::fromStdString(p.kind), 0, 0});
        KindScore& score = report.kinds[kind->second];
        ++score.problems;
        score.rightFirstTime += rightFirstTime ? 1 : 0;
        // Unfinished problems count up to here, in the totals and in their kind; the figures below
        // are for solved ones only.
        if (!p.solved)
            continue;
        ++report.solved;
        // A problem belongs to the day of its last answer. One finished 40 days ago gives -1 and
        // stays out of both charts, but is still in `solved`.
        const int day = days.DayIndex(p.lastAt);
        if (day >= firstOfTwoWeeks)
            ++report.lastTwoWeeks[day - firstOfTwoWeeks].solved;
        if (day >= 0)
            secondsByDay[day].push_back(double(std::max<qint64>(0, p.lastAt - p.shownAt)) / 1000.0);
        if (p.hintsOn) {
            ++report.problemsWithHintsOn;
            report.problemsWithHintShown += p.hintShown ? 1 : 0;
        }
    }
    std::stable_sort(report.kinds.begin(), report.kinds.end(),
                     [](const KindScore& a, const KindScore& b) { return a.problems > b.problems; });
    for (int day = 0; day < kTrendDays; ++day)
        if (!secondsByDay[day].isEmpty())
            report.timeTrend.push_back({days.Day(day), Median(secondsByDay[day])});
}

void SumMistakes(const PlayerTally& tally, PlayerReport& report)
{
    report.wrongAnswers = tally.wrongAnswers;
    // Pointers into the map spare copying the example rows; the tally is const here, so they stay
    // valid.
    std::vector<const std::pair<const Mistake, MistakeTally>*> order;
    for (const auto& entry : tally.mistakes)
        order.push_back(&entry);
    // Most frequent first; of equally frequent ones, the one made last.
    std::sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
        return a->second.count != b->second.count ? a->second.count > b->second.count
                                                  : a->second.newestAt > b->second.newestAt;
    });
    for (const auto* entry : order) {
        if (report.topMistakes.size() == kTopMistakes)
            break;
        const AnswerRow& e = entry->second.example;
        report.topMistakes.push_back(
            {entry->first, entry->second.count,
             MistakeExample(QChar(e.operation), e.first, e.second, e.column, e.given)});
    }
}

void FillMistakeBook(const PlayerTally& tally, PlayerReport& report)
{
    std::vector<size_t> wrong;
    for (size_t i = 0; i < tally.problems.size(); ++i)
        if (tally.problems[i].wrong > 0)
            wrong.push_back(i);
    // Newest first; of two at the same moment, the one set later.
    const auto newer = [&](size_t a, size_t b) {
        const qint64 at = tally.problems[a].lastWrongAt;
        const qint64 bt = tally.problems[b].lastWrongAt;
        return at != bt ? at > bt : a > b;
    };
    // Only the entries to be shown are put in order: of 500 wrong problems the newest 60 are
    // sorted and the others are left in no particular order, unread.
    const size_t shown = std::min(wrong.size(), size_t(kMistakeBookSize));
    std::partial_sort(wrong.begin(), wrong.begin() + qsizetype(shown), wrong.end(), newer);
    for (size_t n = 0; n < shown; ++n) {
        const ProblemSummary& p = tally.problems[wrong[n]];
        WrongProblem entry;
        entry.answeredAt = QDateTime::fromMSecsSinceEpoch(p.lastWrongAt);
        entry.operation = QChar(p.operation);
        entry.first = p.first;
        entry.second = p.second;
        entry.stepMode = p.stepMode;
        entry.solved = p.solved;
        for (int column = 0; column < 3; ++column)
            if (p.rightColumns & (1u << column))
                entry.rightColumns.push_back(column);
        // Oldest first, as the child met them.
        QVector<qsizetype> order(p.wrongAnswers.size());
        // Positions are sorted instead of the answers, because the times sit in the parallel list
        // wrongAt.
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return p.wrongAt[a] < p.wrongAt[b]; });
        for (const qsizetype i : order)
            entry.answers.push_back(p.wrongAnswers[i]);
        report.mistakeBook.push_back(entry);
    }
}

PlayerReport EmptyPage(const QString& player, int slot, bool inLedger)
{
    PlayerReport page;
    page.player = player;
    page.slot = slot;
    page.inLedger = inLedger;
    return page;
}

QVector<PlayerReport> LedgerPages(const QStringList& players)
{
    QVector<PlayerReport> pages;
    for (qsizetype i = 0; i < players.size(); ++i)
        pages.push_back(EmptyPage(players[i], int(i), true));
    return pages;
}

// Sets the flag afresh on each page from a full count, so it can run again after pages are added.
void MarkSharedNames(QVector<PlayerReport>& pages)
{
    QHash<QString, int> uses;
    for (const PlayerReport& page : pages)
        ++uses[page.player];
    for (PlayerReport& page : pages)
        page.sharedName = uses.value(page.player) > 1;
}

using PlayerKey = std::pair<int32_t, std::string>;

// Reads every answer once, checked, into a tally for each player.
bool ReadTallies(QSqlDatabase& db, std::map<PlayerKey, PlayerTally>& tallies, int& skipped)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM answers ORDER BY rowid")
                        .arg(QString::fromStdString(AnswerColumnList()))))
        return false;
    PlayerTally* current = nullptr;
    PlayerKey currentKey{-1, {}};
    while (query.next()) {
        const std::optional<AnswerRow> row = ReadAnswer(query);
        if (!row) {
            ++skipped;
            continue;
        }
        // A player's answers come in long runs.
        if (current == nullptr || currentKey.first != row->playerSlot || currentKey.second != row->player) {
            currentKey = {row->playerSlot, row->player};
            // Inserting into a std::map does not move its entries, so the pointer outlives later
            // players being added.
            current = &tallies[currentKey];
        }
        Tally(*row, *current);
    }
    // next() returns false at the end and on a failure alike; only the error tells a complete read
    // from a broken one.
    return query.lastError().type() == QSqlError::NoError;
}

} // namespace

ReportData LoadReportData(const QString& databasePath, const QStringList& ledgerPlayers, const QDateTime& now)
{
    ReportData data;
    data.players = LedgerPages(ledgerPlayers);
    // Done before the record is opened, so that the early returns carry the flag too.
    MarkSharedNames(data.players);
    RecordConnection connection(databasePath, RecordConnection::Mode::ReadOnly);
    if (!connection.IsOpen()) {
        data.state = QFileInfo::exists(databasePath) ? ReportData::State::Unreadable : ReportData::State::NoRecord;
        return data;
    }
    QSqlDatabase& db = connection.Database();
    const int version = RecordVersion(db);
    std::map<PlayerKey, PlayerTally> tallies;
    int skipped = 0;
    if (version < 0 || !ReadTallies(db, tallies, skipped)) {
        data.state = ReportData::State::Unreadable;
        return data;
    }
    data.newerFormat = version > kRecordSchemaVersion;
    data.skippedRows = skipped;

    // Pairs of line and name the ledger no longer has, by name.
    QVector<PlayerReport> recordOnly;
    for (const auto& [key, tally] : tallies) {
        const QString name = QString::fromStdString(key.second);
        if (key.first < ledgerPlayers.size() && ledgerPlayers[key.first] == name)
            continue;
        recordOnly.push_back(EmptyPage(name, key.first, false));
    }
    std::stable_sort(recordOnly.begin(), recordOnly.end(), [](const PlayerReport& a, const PlayerReport& b) {
        return a.player != b.player ? a.player < b.player : a.slot < b.slot;
    });
    data.players += recordOnly;
    MarkSharedNames(data.players);

    const QDate today = now.date();
    for (PlayerReport& page : data.players) {
        const auto found = tallies.find({page.slot, page.player.toStdString()});
        if (found == tallies.end()) {
            // Gives a player without answers the fourteen empty days that a chart expects.
            SumProblems(PlayerTally{}, today, page);
            continue;
        }
        SumProblems(found->second, today, page);
        SumMistakes(found->second, page);
        FillMistakeBook(found->second, page);
    }
    data.state = ReportData::State::Ready;
    return data;
}
