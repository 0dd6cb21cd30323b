// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/AnswerRow.h"

#include <QString>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

// The practice record: every submitted answer, kept in one SQLite file
// (WAL journal, schema version in PRAGMA user_version) beside Money.dat.
//
// The record is an extra. A file that cannot be opened or written never
// stops the game: the record then keeps nothing, and Trouble says so once
// in one short line for the parents' report. A file that is not a sound
// database is moved aside to "<file>.corrupt-<time>" with its journal, and a
// new one started.
class PracticeRecord {
public:
    // Loads SQLite's driver, which the first record opened would otherwise
    // wait for. Safe on any thread: the game has it done while it starts.
    static void LoadDriver();

    // Opens the file at `path`, or starts it. Never throws.
    explicit PracticeRecord(std::string path);
    ~PracticeRecord();
    PracticeRecord(const PracticeRecord&) = delete;
    PracticeRecord& operator=(const PracticeRecord&) = delete;

    bool IsOpen() const { return open_; }
    // A record of a newer format than this game knows: read, never written.
    bool IsReadOnly() const { return readOnly_; }
    // Rows read so far that the game could not have written, left out.
    int SkippedRows() const { return skippedRows_; }
    const std::string& Path() const { return path_; }
    // The first trouble met, UTF-8, for parents; empty while all is well.
    const std::string& Trouble() const { return trouble_; }

    // Adds one answer with one prepared INSERT. False when it is not kept.
    bool Add(const AnswerRow& row);

    // The value of an option, "" when it is not set or cannot be read.
    std::string Option(std::string_view key);
    bool SetOption(std::string_view key, std::string_view value);
    // The parents' switch for practice that leans towards mistakes.
    bool LeanPractice();

    // The newest `count` answers of a player, oldest first, each checked as
    // it is read; a row that fails is left out and counted.
    std::vector<AnswerRow> RecentAnswers(int32_t playerSlot, const std::string& player, int count);

private:
    enum class Outcome { Done, Corrupt, Failed };

    void Open();
    Outcome TryOpen();
    void Close();
    bool MoveAside();
    Outcome OutcomeOf(const QSqlError& error) const;
    bool Insert(const AnswerRow& row);
    void NoteTrouble(const std::string& what, const QString& detail);
    QSqlDatabase Database() const;

    std::string path_;
    QString connection_;
    bool open_ = false;
    bool movedAside_ = false; // at most once a run
    std::string movedAsideTo_; // until the new record has noted it
    bool readOnly_ = false;
    int skippedRows_ = 0;
    std::string trouble_;
    std::unique_ptr<QSqlQuery> insert_; // prepared once
};
