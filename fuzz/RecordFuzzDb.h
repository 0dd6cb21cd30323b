// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// A practice record made from a fuzz input, as a damaged or hand-edited one
// can be: the game's own tables, or tables of the same columns made by
// another program (no types, no constraints, an options table without its
// key); any schema version; rows the game writes, rows with one value
// changed, and rows of values of every storage type.
//
// The first byte chooses the tables and the version, then come the options'
// rows, then the answers' rows until the input ends. The file is written
// afresh at the same path each time.
QString WriteFuzzedRecord(const std::string& bytes);
