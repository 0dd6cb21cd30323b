// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "algo/BoardLayout.h"

// On a 200-wide board with 2 columns, the block is 120, the margin 40 and right_ 160.
BoardLayout::BoardLayout(int32_t boardWidth, int32_t columnCount)
    : columns_(columnCount),
      right_((columnCount + 1) * CellWidth + (boardWidth - (columnCount + 1) * CellWidth) / 2)
{
}
