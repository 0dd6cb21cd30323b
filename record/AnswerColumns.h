// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

// The answers table's columns, in the order of AnswerRow: every reader and the
// writer of the record select and insert them from this one list.
enum AnswerColumn {
    kColPlayer,
    kColPlayerSlot,
    kColAnsweredAt,
    kColProblem,
    kColOperation,
    kColKind,
    kColFirst,
    kColSecond,
    kColStepMode,
    kColHintsOn,
    kColColumn,
    kColExpected,
    kColGiven,
    kColCorrect,
    kColSolved,
    kColSeconds,
    kColHintShown,
    kColMistake,
    kAnswerColumnCount
};

inline constexpr std::array<std::string_view, kAnswerColumnCount> kAnswerColumnNames = {
    "player", "player_slot", "answered_at", "problem", "operation", "kind", "first", "second", "step_mode",
    "hints_on", "column_index", "expected", "given", "correct", "solved", "seconds", "hint_shown", "mistake",
};

// "player, player_slot, …", for SELECT and INSERT.
inline std::string AnswerColumnList()
{
    std::string list;
    for (const std::string_view name : kAnswerColumnNames) {
        if (!list.empty())
            list += ", ";
        list += name;
    }
    return list;
}
