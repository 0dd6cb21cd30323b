#pragma once

#include <QString>

#include <optional>

class QSqlDatabase;

// The options table of the practice record, read and written so that a table
// made without its unique key (by another program) still keeps one value a
// key: the newest row counts, and a write leaves only its own row.

// The stored text of `key`; nothing when it is missing, unreadable or not text.
std::optional<QString> ReadOption(QSqlDatabase& db, const QString& key);
// Stores `value` under `key` in one transaction. False when it is not kept.
bool WriteOption(QSqlDatabase& db, const QString& key, const QString& value);
