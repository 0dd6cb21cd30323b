// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Where the parts of a vertical sum or difference stand on the blackboard.
// The number block is one cell per column plus, at its left, the operator
// cell; it is centred on the board. Rows are the tops of their texts.
struct BoardLayout {
    static constexpr int32_t CellWidth = 40;
    static constexpr int32_t RowHeight = 45;

    // Notes sit just under the board's top edge: "借" comes from a fallback
    // typeface whose glyph rises above Comic Neue's ascent, and any higher its
    // top would be cut off.
    static constexpr int32_t kNoteRow = 2;
    static constexpr int32_t kFirstRow = RowHeight / 2;
    static constexpr int32_t kSecondRow = RowHeight / 2 + RowHeight;
    static constexpr int32_t kRuleLineY = kSecondRow + RowHeight + 15;
    static constexpr int32_t kAnswerRow = 2 * RowHeight + RowHeight / 2 + 20;
    static constexpr int32_t kFrameTop = RowHeight / 2 + 5;
    static constexpr int32_t kFrameBottom = RowHeight + 2 * (RowHeight / 2) + 30;

    BoardLayout(int32_t boardWidth, int32_t columnCount);

    int32_t Right() const { return right_; }
    // Left edge of column c's cell (0 = ones).
    int32_t CellX(int32_t column) const { return right_ - (column + 1) * CellWidth; }
    int32_t OperatorX() const { return CellX(columns_); }

private:
    int32_t columns_;
    int32_t right_;
};
