// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/AnswerRow.h"

#include <optional>

class QSqlQuery;

// Reads one answer from the current row of a query that selected
// AnswerColumnList(), checking every value on the way in: its storage type,
// its range, and that it agrees with the others as the game writes them.
// A row the game could not have written (a damaged or hand-edited record, a
// text in a number column, a NULL) gives nothing, and is never trusted.
std::optional<AnswerRow> ReadAnswer(const QSqlQuery& query);

// The ranges the game keeps to, shared with whoever draws or sums the values.
inline constexpr int32_t kMaxOperand = 999;      // three digits
inline constexpr int32_t kMaxPlayerSlot = 9999;  // lines of Money.dat
inline constexpr double kMaxAnswerSeconds = 4294967.295; // the engine's clock in ms, 32 bits
inline constexpr int kMaxRecordText = 256;       // characters of a name, a kind or a mistake key
