#pragma once

#include "mistakes/Mistake.h"

#include <cstdint>

// What a wrong answer most likely shows, judged from the problem alone: no
// widgets, no files, the same answer always named the same.
//
// Where several mistakes fit, the first of this order wins, the most specific
// first: a named carry or borrow step (forgot the carry, carried when there
// was none, forgot to borrow, borrowed but did not lower the next column),
// then the wrong operation, then another column's answer (or, for a whole
// answer, the operands out of line), then digits swapped, then off by one,
// else Other. A right answer is None.

// A column answered step by step: `first` op `second` (op '+' or '-'),
// column 0 the ones, and the number the child gave for it.
Mistake NameColumnMistake(char op, int32_t first, int32_t second, int32_t column, int32_t given);

// The whole result given as one number.
Mistake NameWholeMistake(char op, int32_t first, int32_t second, int32_t given);
