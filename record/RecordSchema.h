// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The practice record: one SQLite file beside Money.dat, in WAL mode, with
// its schema version in PRAGMA user_version.
inline constexpr std::string_view kPracticeRecordFile = "Practice.db";
inline constexpr int kRecordSchemaVersion = 1;

// Version 1. One row per submitted answer. A player is named as Money.dat
// names them (UTF-8 here); `problem` groups the answers given to one problem.
inline constexpr std::string_view kCreateAnswers = R"sql(
CREATE TABLE IF NOT EXISTS answers (
  id           INTEGER PRIMARY KEY,
  player       TEXT    NOT NULL,
  player_slot  INTEGER NOT NULL, -- line of Money.dat, 0 the child
  answered_at  INTEGER NOT NULL, -- milliseconds since 1970-01-01 UTC
  problem      INTEGER NOT NULL,
  operation    TEXT    NOT NULL, -- '+' or '-'
  kind         TEXT    NOT NULL, -- e.g. '2位数+1位数' or '1位数+1位数>10', no coins
  first        INTEGER NOT NULL,
  second       INTEGER NOT NULL,
  step_mode    INTEGER NOT NULL, -- 1 column by column, 0 the whole result
  hints_on     INTEGER NOT NULL,
  column_index INTEGER,          -- 0 ones, 1 tens, 2 hundreds; NULL for a whole answer
  expected     INTEGER NOT NULL,
  given        INTEGER NOT NULL,
  correct      INTEGER NOT NULL,
  solved       INTEGER NOT NULL, -- this answer completed the problem
  seconds      REAL    NOT NULL, -- since the problem (or the column) was shown
  hint_shown   INTEGER NOT NULL, -- the hint diagram was showing
  mistake      TEXT    NOT NULL DEFAULT '' -- MistakeKey, '' when right
))sql";

inline constexpr std::string_view kCreateAnswersIndex =
    "CREATE INDEX IF NOT EXISTS answers_by_player ON answers (player, answered_at)";

// Parents' choices kept with the record, e.g. key 'lean_practice', value '1'.
inline constexpr std::string_view kCreateOptions =
    "CREATE TABLE IF NOT EXISTS options (key TEXT PRIMARY KEY, value TEXT NOT NULL)";

inline constexpr std::string_view kLeanPracticeOption = "lean_practice";
// Whether the game fills the screen ('1', the default when unset) or shows
// one scene pixel to a screen pixel ('0').
inline constexpr std::string_view kFillScreenOption = "fill_screen";
// The file name a broken record was moved aside to, kept until a parent has
// seen it in the report; '' once seen.
inline constexpr std::string_view kMovedAsideOption = "moved_aside";
