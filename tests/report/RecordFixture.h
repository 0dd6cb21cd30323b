// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QString>

// A practice record written with the record's own schema, for the report's
// tests, benchmark and snapshot tool.
struct FixtureAnswer {
    QString player = QString::fromUtf8("我");
    int slot = 0; // the line of Money.dat; -1 for the one SetSlot gave the player
    QDateTime at;
    qint64 problem = 0;
    QChar operation = '+';
    QString kind = QString::fromUtf8("2位数+2位数");
    int first = 0;
    int second = 0;
    bool stepMode = false;
    bool hintsOn = true;
    int column = -1; // -1: a whole answer
    int expected = 0;
    int given = 0;
    bool solved = false;
    double seconds = 5;
    bool hintShown = false;
    QString mistake; // '' when right
};

class RecordFixture {
public:
    explicit RecordFixture(const QString& path);
    ~RecordFixture();
    RecordFixture(const RecordFixture&) = delete;
    RecordFixture& operator=(const RecordFixture&) = delete;

    void Add(const FixtureAnswer& answer);
    // The line of Money.dat that Whole writes a player's answers on; 0 unless set.
    void SetSlot(const QString& player, int slot) { slots_[player] = slot; }
    // A whole answer: wrong ones first (each with its mistake key), then the
    // right one that solves the problem. Returns the problem's number.
    qint64 Whole(const QString& player, const QDateTime& at, QChar operation, int first, int second,
                 const QString& kind, double seconds, bool hintShown = false,
                 const QList<QPair<int, QString>>& wrong = {});
    // Many answers at once in one transaction.
    void Begin();
    // For a test that changes what was written, as another program might.
    QSqlDatabase& Database() { return db_; }
    void Commit();

private:
    QString name_;
    QSqlDatabase db_;
    qint64 nextProblem_ = 1;
    QHash<QString, int> slots_;
};
