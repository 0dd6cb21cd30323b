// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mistakes/Mistake.h"

#include <cstdint>

// What a wrong answer most likely shows, judged from the problem alone: no
// widgets, no files, the same answer always named the same.
//
// A wrong answer is matched against what a child does in each column: its
// two digits, the carry or borrow it received and the one it passed on, with
// one kind of slip in one or more columns (see ColumnSlips.h). Where several
// mistakes fit, the first of this order wins: the column slips, a forgotten
// step before a wrong method (forgot the carry, an extra carry, a sum of ten
// written whole, a lent 1 not taken off, the smaller digit taken from the
// larger, 0 written where a column is too small); then the wrong operation;
// then another column's digits (or, for a whole answer, the shorter operand
// set out of line); then digits swapped; then off by one; else Other. A
// right answer is None.

// A column answered step by step: `first` op `second` (op '+' or '-'),
// column 0 the ones, and the number the child gave for it.
Mistake NameColumnMistake(char op, int32_t first, int32_t second, int32_t column, int32_t given);

// The whole result given as one number.
Mistake NameWholeMistake(char op, int32_t first, int32_t second, int32_t given);
