#pragma once

#include <QString>

// The parents' choice kept in the record's options table: whether practice
// leans towards the problems the child got wrong.

// The stored choice; off when the record or the option is missing.
bool ReadLeanPractice(const QString& databasePath);
// Stores the choice, creating the record and its options table when they
// are missing. False when the record cannot be written.
bool WriteLeanPractice(const QString& databasePath, bool on);
