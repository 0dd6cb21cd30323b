// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeHistory.h"

#include "RecordFixture.h"

#include <random>

namespace {

// Fills a record with random but repeatable arithmetic practice. WritePracticeHistory walks the
// days from the oldest to today and asks one Writer for each problem; the Writer draws operands
// from a table of kinds, plays through a whole answer or one answer per column, and hands each
// answer to the record. The draws share one generator seeded once, so adding, dropping or
// reordering a draw changes what comes after it. The answers go in between Begin and Commit, as
// one transaction.
struct Kind {
    const char* name;
    QChar operation;
    int firstLow, firstHigh, secondLow, secondHigh;
};

const Kind kKinds[] = {
    {"1位数+1位数>10", '+', 2, 9, 2, 9},
    {"2位数+1位数", '+', 10, 99, 1, 9},
    {"2位数+2位数", '+', 10, 89, 10, 89},
    {"2位数-1位数", '-', 10, 99, 1, 9},
    {"2位数-2位数", '-', 20, 99, 10, 99},
};

class Writer {
public:
    // Problem numbers start at a million times the seed, so seeds 1 and 2 start at 1000000 and
    // 2000000 and can share a record.
    Writer(RecordFixture& record, const PracticeHistory& h)
        : record_(record), history_(h), random_(h.seed), nextProblem_(qint64(h.seed) * 1000000)
    {
    }

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    void Problem(const QDateTime& at, double skill)
    {
        const Kind& kind = kKinds[Between(0, int(std::size(kKinds)) - 1)];
        FixtureAnswer a;
        a.player = history_.player;
        a.slot = history_.slot;
        a.problem = nextProblem_++;
        a.operation = kind.operation;
        a.kind = QString::fromUtf8(kind.name);
        a.first = Between(kind.firstLow, kind.firstHigh);
        a.second = Between(kind.secondLow, kind.secondHigh);
        // Keeps a difference from falling below zero: 23 - 57 becomes 57 - 23.
        if (a.operation == QChar('-') && a.second > a.first)
            std::swap(a.first, a.second);
        // With 2 the redraw can only give 9 (2 + 9 = 11); with 9 it gives 2 to 9.
        if (a.first < 10 && a.first + a.second <= 10) // the kind asks for a sum over ten
            a.second = Between(11 - a.first, 9);
        a.stepMode = a.first >= 10 && Chance(0.4);
        a.hintsOn = true;
        // At skill 0.3 this is 11 to 25 seconds, at 0.9 it is 5 to 7, so the hint, which needs
        // more than 14, dies out as skill grows.
        const double seconds = 4 + 20 * (1 - skill) * Between(50, 150) / 100.0;
        a.hintShown = seconds > 14 && Chance(0.5);
        QDateTime when = at;
        if (a.stepMode)
            Columns(a, when, seconds, skill);
        else
            Whole(a, when, seconds, skill);
    }

private:
    // Moves the clock past this answer, so the next one of the same problem gets a later time. The
    // caller sets expected, and column in step mode, beforehand.
    void Put(FixtureAnswer& a, QDateTime& when, int given, const char* mistake, bool solved, double seconds)
    {
        a.at = when;
        a.given = given;
        a.mistake = QString::fromUtf8(mistake);
        a.solved = solved;
        a.seconds = seconds;
        record_.Add(a);
        when = when.addSecs(qint64(seconds) + 2);
    }

    void Whole(FixtureAnswer& a, QDateTime& when, double seconds, double skill)
    {
        const bool add = a.operation == QChar('+');
        a.expected = add ? a.first + a.second : a.first - a.second;
        if (Chance(0.35 * (1 - skill))) {
            // 47 + 38 carries because 7 + 8 is 15, and forgetting it gives 75 for 85. 52 - 7
            // borrows because 2 < 7, and forgetting it gives 50 + 5 = 55 for 45.
            const bool carry = add ? (a.first % 10 + a.second % 10) >= 10 : (a.first % 10) < (a.second % 10);
            if (carry && add)
                Put(a, when, a.expected - 10, "forgot_carry", false, seconds);
            else if (carry)
                // The smaller ones digit taken from the larger, no ten borrowed.
                Put(a, when, (a.first / 10 - a.second / 10) * 10 + (a.second % 10 - a.first % 10), "forgot_borrow",
                    false, seconds);
            else if (!add && Chance(0.3))
                Put(a, when, a.first + a.second, "wrong_operation", false, seconds);
            else
                Put(a, when, a.expected + (Chance(0.5) ? 1 : -1), "off_by_one", false, seconds);
        }
        Put(a, when, a.expected, "", true, seconds);
    }

    void Columns(FixtureAnswer& a, QDateTime& when, double seconds, double skill)
    {
        const bool add = a.operation == QChar('+');
        int carry = 0;
        const int columns = a.first >= 100 ? 3 : 2;
        for (int c = 0; c < columns; ++c) {
            const int top = a.first / (c == 0 ? 1 : c == 1 ? 10 : 100) % 10;
            const int bottom = a.second / (c == 0 ? 1 : c == 1 ? 10 : 100) % 10;
            a.column = c;
            // A column of a sum keeps both digits: 35 + 48 expects 13, then 3 + 4 + 1 = 8. For 52
            // - 7 carry is the borrow: 2 - 7 + 10 = 5, then 5 - 1 = 4.
            a.expected = add ? top + bottom + carry : (top - carry - bottom + 10) % 10;
            const bool last = c == columns - 1;
            if (Chance(0.3 * (1 - skill))) {
                if (carry == 1)
                    Put(a, when, add ? a.expected - 1 : a.expected + 1, add ? "forgot_carry" : "borrow_not_lowered",
                        false, seconds / columns);
                else if (!add && top < bottom)
                    Put(a, when, bottom - top, "forgot_borrow", false, seconds / columns);
                else
                    Put(a, when, a.expected + 1, "off_by_one", false, seconds / columns);
            }
            Put(a, when, a.expected, "", last, seconds / columns);
            carry = add ? a.expected / 10 : (top - carry < bottom ? 1 : 0);
        }
    }

    RecordFixture& record_;
    PracticeHistory history_;
    std::mt19937 random_;
    qint64 nextProblem_;
};

} // namespace

void WritePracticeHistory(RecordFixture& record, const PracticeHistory& history, const QDateTime& now)
{
    Writer writer(record, history);
    record.Begin();
    // With 14 days the skill runs from 0.3 at day 13 to 0.9 at day 0; with one day it stays 0.3,
    // and max avoids dividing by zero.
    for (int day = history.days - 1; day >= 0; --day) {
        // Skill grows from 0.3 to 0.9 over the history; a few days are missed.
        const double skill = 0.3 + 0.6 * (history.days - 1 - day) / std::max(1, history.days - 1);
        if (day > 0 && writer.Chance(0.15))
            continue;
        QDateTime at(now.date().addDays(-day), QTime(17, writer.Between(0, 40)));
        // Run before five in the afternoon, today's practice would lie ahead of now, so it starts
        // an hour back instead.
        if (day == 0 && at > now)
            at = now.addSecs(-3600);
        const int problems = writer.Between(history.problemsLow, history.problemsHigh);
        for (int i = 0; i < problems; ++i) {
            writer.Problem(at, skill);
            // The slowest column problem puts its four answers at 0, 14, 28 and 42 seconds, so
            // problems do not overlap.
            at = at.addSecs(45);
        }
    }
    record.Commit();
}
