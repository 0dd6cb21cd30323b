// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The parents' choices kept in the record's options table, such as whether
// practice leans towards the problems the child got wrong.

// The stored text of an option; "" when the record or the option is missing.
QString ReadOptionText(const QString& databasePath, const QString& key);
// Stores an option, making the record as the game makes it when it is
// missing. False when the record cannot be written, or is of a newer format.
bool WriteOptionText(const QString& databasePath, const QString& key, const QString& value);

// The stored choice; off when the record or the option is missing.
bool ReadLeanPractice(const QString& databasePath);
bool WriteLeanPractice(const QString& databasePath, bool on);

// Whether the game fills the screen; on when the record or the option is
// missing. The game reads it when it starts.
bool ReadFillScreen(const QString& databasePath);
bool WriteFillScreen(const QString& databasePath, bool on);
