#pragma once

#include <QString>

// The parents' choices kept in the record's options table: whether practice
// leans towards the problems the child got wrong, and whether the game fills
// the screen.

// The stored choice; off when the record or the option is missing.
bool ReadLeanPractice(const QString& databasePath);
// Stores the choice, creating the record and its options table when they
// are missing. False when the record cannot be written.
bool WriteLeanPractice(const QString& databasePath, bool on);

// Whether the game fills the screen; on when the record or the option is
// missing. The game reads it when it starts.
bool ReadFillScreen(const QString& databasePath);
bool WriteFillScreen(const QString& databasePath, bool on);
