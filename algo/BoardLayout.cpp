#include "algo/BoardLayout.h"

BoardLayout::BoardLayout(int32_t boardWidth, int32_t columnCount)
    : columns_(columnCount),
      right_((columnCount + 1) * CellWidth + (boardWidth - (columnCount + 1) * CellWidth) / 2)
{
}
