#include "report/ReportData.h"

#include "report/RecordConnection.h"
#include "report/ReportText.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <numeric>

namespace {

constexpr int kTwoWeeks = 14;
constexpr int kTrendDays = 30;
constexpr int kTopMistakes = 3;

// The local days from `first` to `last`, found by their midnights: a year of
// problems is too many to turn each time into a local date.
class DayFinder {
public:
    DayFinder(const QDate& first, const QDate& last) : first_(first)
    {
        for (QDate day = first; day <= last.addDays(1); day = day.addDays(1))
            midnights_.push_back(QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch());
    }
    // Days since `first`, or -1 outside the days.
    int DayIndex(qint64 msSinceEpoch) const
    {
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

QSqlQuery Prepared(QSqlDatabase& db, const char* sql, const QString& player)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QString::fromUtf8(sql));
    query.addBindValue(player);
    return query;
}

// One problem, summed over its answers.
struct ProblemSummary {
    QString kind;
    qint64 shownAt = 0;  // ms: the first answer's time less its seconds
    qint64 lastAt = 0;   // ms: the last answer
    int wrong = 0;
    bool solved = false;
    bool hintsOn = false;
    bool hintShown = false;
};

bool ReadProblems(QSqlDatabase& db, const QString& player, QVector<ProblemSummary>& problems)
{
    QSqlQuery query = Prepared(db,
        "SELECT MIN(kind), MIN(answered_at - CAST(seconds * 1000 AS INTEGER)), MAX(answered_at),"
        " SUM(correct = 0), MAX(solved), MAX(hints_on), MAX(hint_shown)"
        " FROM answers WHERE player = ? GROUP BY problem", player);
    if (!query.exec())
        return false;
    while (query.next()) {
        ProblemSummary p;
        p.kind = query.value(0).toString();
        p.shownAt = query.value(1).toLongLong();
        p.lastAt = query.value(2).toLongLong();
        p.wrong = query.value(3).toInt();
        p.solved = query.value(4).toInt() != 0;
        p.hintsOn = query.value(5).toInt() != 0;
        p.hintShown = query.value(6).toInt() != 0;
        problems.push_back(p);
    }
    return true;
}

double Median(QVector<double>& values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void SumProblems(const QVector<ProblemSummary>& problems, const QDate& today, PlayerReport& report)
{
    const QDate trendStart = today.addDays(1 - kTrendDays);
    const DayFinder days(trendStart, today);
    const int firstOfTwoWeeks = kTrendDays - kTwoWeeks; // as a day index
    for (int i = 0; i < kTwoWeeks; ++i)
        report.lastTwoWeeks.push_back({days.Day(firstOfTwoWeeks + i), 0});
    QVector<QVector<double>> secondsByDay(kTrendDays);
    QHash<QString, qsizetype> kindIndex;

    for (const ProblemSummary& p : problems) {
        ++report.problems;
        report.mistakeBookTotal += p.wrong > 0 ? 1 : 0;
        const bool rightFirstTime = p.solved && p.wrong == 0;
        report.rightFirstTime += rightFirstTime ? 1 : 0;
        auto kind = kindIndex.constFind(p.kind);
        if (kind == kindIndex.cend()) {
            kind = kindIndex.insert(p.kind, report.kinds.size());
            report.kinds.push_back({p.kind, 0, 0});
        }
        KindScore& score = report.kinds[*kind];
        ++score.problems;
        score.rightFirstTime += rightFirstTime ? 1 : 0;
        if (!p.solved)
            continue;
        ++report.solved;
        const int day = days.DayIndex(p.lastAt);
        if (day >= firstOfTwoWeeks)
            ++report.lastTwoWeeks[day - firstOfTwoWeeks].solved;
        if (day >= 0)
            secondsByDay[day].push_back(std::max<qint64>(0, p.lastAt - p.shownAt) / 1000.0);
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

// A wrong answer whose mistake could not be named counts as "other".
Mistake MistakeOf(const QString& key)
{
    const Mistake mistake = MistakeFromKey(key.toStdString());
    return mistake == Mistake::None ? Mistake::Other : mistake;
}

bool ReadTopMistakes(QSqlDatabase& db, const QString& player, PlayerReport& report)
{
    QSqlQuery counts = Prepared(db,
        "SELECT mistake, COUNT(*), MAX(answered_at) FROM answers WHERE player = ? AND correct = 0"
        " GROUP BY mistake", player);
    if (!counts.exec())
        return false;
    QVector<MistakeCount> all;
    QVector<QString> keys;    // the stored key of each mistake's newest example
    QVector<qint64> newest;   // ms of each mistake's newest wrong answer
    while (counts.next()) {
        const QString key = counts.value(0).toString();
        const int count = counts.value(1).toInt();
        const qint64 at = counts.value(2).toLongLong();
        report.wrongAnswers += count;
        const Mistake mistake = MistakeOf(key);
        auto same = std::find_if(all.begin(), all.end(), [&](const MistakeCount& m) { return m.mistake == mistake; });
        if (same == all.end()) {
            all.push_back({mistake, count, {}});
            keys.push_back(key);
            newest.push_back(at);
            continue;
        }
        const qsizetype i = same - all.begin();
        same->count += count;
        if (at > newest[i]) {
            keys[i] = key;
            newest[i] = at;
        }
    }
    // Most frequent first; of equally frequent ones, the one made last.
    QVector<qsizetype> order(all.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return all[a].count != all[b].count ? all[a].count > all[b].count : newest[a] > newest[b];
    });
    for (qsizetype i : order) {
        if (report.topMistakes.size() == kTopMistakes)
            break;
        QSqlQuery example(db);
        example.setForwardOnly(true);
        example.prepare(QStringLiteral("SELECT operation, first, second, column_index, given FROM answers"
                                       " WHERE player = ? AND correct = 0 AND mistake = ?"
                                       " ORDER BY answered_at DESC LIMIT 1"));
        example.addBindValue(player);
        example.addBindValue(keys[i]);
        if (!example.exec())
            return false;
        MistakeCount top = all[i];
        if (example.next()) {
            const QVariant column = example.value(3);
            top.example = MistakeExample(example.value(0).toString().front(), example.value(1).toInt(),
                                         example.value(2).toInt(), column.isNull() ? -1 : column.toInt(),
                                         example.value(4).toInt());
        }
        report.topMistakes.push_back(top);
    }
    return true;
}

bool ReadMistakeBook(QSqlDatabase& db, const QString& player, PlayerReport& report)
{
    QSqlQuery query = Prepared(db,
        "SELECT problem, answered_at, operation, first, second, column_index, expected, given, mistake"
        " FROM answers WHERE player = ? AND correct = 0 ORDER BY answered_at DESC, id DESC", player);
    if (!query.exec())
        return false;
    QHash<qint64, qsizetype> bookIndex; // problem -> its place in the book
    while (query.next()) {
        const qint64 problem = query.value(0).toLongLong();
        auto found = bookIndex.constFind(problem);
        if (found == bookIndex.cend()) {
            if (report.mistakeBook.size() == kMistakeBookSize)
                break; // the rest are older problems
            found = bookIndex.insert(problem, report.mistakeBook.size());
            const QString operation = query.value(2).toString();
            report.mistakeBook.push_back({QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong()),
                                          operation.isEmpty() ? QChar('+') : operation.front(),
                                          query.value(3).toInt(), query.value(4).toInt(), {}});
        }
        // Rows come newest first: the oldest wrong answer of each column stays,
        // and the answers end up oldest first.
        const QVariant columnValue = query.value(5);
        const WrongAnswer answer{columnValue.isNull() ? -1 : columnValue.toInt(), query.value(6).toInt(),
                                 query.value(7).toInt(), MistakeOf(query.value(8).toString())};
        QVector<WrongAnswer>& answers = report.mistakeBook[*found].answers;
        auto sameColumn = std::find_if(answers.begin(), answers.end(),
                                       [&](const WrongAnswer& a) { return a.column == answer.column; });
        if (sameColumn != answers.end())
            answers.erase(sameColumn);
        answers.prepend(answer);
    }
    return true;
}

bool ReadPlayer(QSqlDatabase& db, const QDate& today, PlayerReport& report)
{
    QVector<ProblemSummary> problems;
    if (!ReadProblems(db, report.player, problems))
        return false;
    SumProblems(problems, today, report);
    return ReadTopMistakes(db, report.player, report) && ReadMistakeBook(db, report.player, report);
}

QVector<PlayerReport> EmptyPages(const QStringList& players)
{
    QVector<PlayerReport> pages;
    for (const QString& player : players) {
        PlayerReport page;
        page.player = player;
        pages.push_back(page);
    }
    return pages;
}

} // namespace

ReportData LoadReportData(const QString& databasePath, const QStringList& ledgerPlayers, const QDateTime& now)
{
    ReportData data;
    data.players = EmptyPages(ledgerPlayers);
    RecordConnection connection(databasePath, RecordConnection::Mode::ReadOnly);
    if (!connection.IsOpen()) {
        data.state = QFileInfo::exists(databasePath) ? ReportData::State::Unreadable : ReportData::State::NoRecord;
        return data;
    }
    QSqlDatabase& db = connection.Database();
    QSqlQuery names(db);
    names.setForwardOnly(true);
    if (!names.exec(QStringLiteral("SELECT DISTINCT player FROM answers"))) {
        data.state = ReportData::State::Unreadable;
        return data;
    }
    QStringList recordOnly;
    while (names.next()) {
        const QString name = names.value(0).toString();
        if (!ledgerPlayers.contains(name))
            recordOnly.push_back(name);
    }
    recordOnly.sort();
    for (PlayerReport& page : EmptyPages(recordOnly)) {
        page.inLedger = false;
        data.players.push_back(page);
    }
    const QDate today = now.date();
    for (PlayerReport& page : data.players) {
        if (!ReadPlayer(db, today, page)) {
            ReportData unreadable;
            unreadable.state = ReportData::State::Unreadable;
            unreadable.players = EmptyPages(ledgerPlayers);
            return unreadable;
        }
    }
    data.state = ReportData::State::Ready;
    return data;
}
