// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

class QSqlDatabase;

// The options table of the practice record, read and written so that a table
// made without its unique key (by another program) still keeps one value a
// key: the newest row counts, and a write leaves only its own row.

// The stored text of `key`; nothing when it is missing, unreadable or not text.
std::optional<QString> ReadOption(QSqlDatabase& db, const QString& key);
// Stores `value` under `key` in one transaction. False when it is not kept.
bool WriteOption(QSqlDatabase& db, const QString& key, const QString& value);

// A parents' choice read from the record at `recordPath` without changing the
// file: nothing when the record, the table or the option is missing or cannot
// be read.
std::optional<std::string> ReadRecordOption(const std::string& recordPath, std::string_view key);
