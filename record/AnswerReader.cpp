// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/AnswerReader.h"

#include "record/AnswerColumns.h"

#include <QMetaType>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Dates QDateTime can show: up to the end of the year 9999.
constexpr int64_t kLatestTime = 253402300799999;

// SQLite can hold a value of another type than its column declares, so the type that came back is
// tested, and a text "12" is refused, not converted. Null is tested apart because a null QVariant
// can still carry an integer type.
bool IsInteger(const QVariant& value)
{
    const int type = value.typeId();
    return !value.isNull() && (type == QMetaType::LongLong || type == QMetaType::Int);
}

// Both bounds are allowed values. `out` is written before the range is checked, so after a false
// return it may hold a value out of range.
bool ReadInteger(const QVariant& value, int64_t lowest, int64_t highest, int64_t& out)
{
    if (!IsInteger(value))
        return false;
    out = value.toLongLong();
    return out >= lowest && out <= highest;
}

// The range is checked in 64 bits before narrowing: 4294967297 is refused here, where a plain cast
// would turn it into 1.
bool ReadInt32(const QVariant& value, int32_t lowest, int32_t highest, int32_t& out)
{
    int64_t wide = 0;
    if (!ReadInteger(value, lowest, highest, wide))
        return false;
    out = int32_t(wide);
    return true;
}

// Only 0 and 1 pass; a 2 fails the row instead of counting as true.
bool ReadFlag(const QVariant& value, bool& out)
{
    int64_t flag = 0;
    if (!ReadInteger(value, 0, 1, flag))
        return false;
    out = flag != 0;
    return true;
}

bool ReadText(const QVariant& value, int longest, std::string& out)
{
    if (value.isNull() || value.typeId() != QMetaType::QString)
        return false;
    // The length is counted in QString's UTF-16 units, so the UTF-8 result can be longer in bytes.
    // An empty text passes; a caller that needs one with content tests for it.
    const QString text = value.toString();
    if (text.size() > longest)
        return false;
    out = text.toStdString();
    return true;
}

// Zero has one digit, and 305 goes 305, 30, 3 and gives 3.
int Digits(int32_t number)
{
    int digits = 1;
    for (; number >= 10; number /= 10)
        ++digits;
    return digits;
}

// What the row's values must say of each other, as the engines judge answers.
bool Agrees(const AnswerRow& row)
{
    if (row.operation == '-' && row.first < row.second)
        return false; // no engine sets a problem below zero
    if (row.correct != (row.given == row.expected) || (row.solved && !row.correct))
        return false;
    if (!row.stepMode)
        return row.column == -1 && row.expected == (row.operation == '+' ? row.first + row.second
                                                                          : row.first - row.second);
    // A column answer: the column's digits with what it took or gave, 0 to 19.
    const int columns = Digits(std::max(row.first, row.second));
    // A column sum reaches at most 9 + 9 and a carried 1, so 19; a column difference is a single
    // digit.
    const int32_t largest = row.operation == '+' ? 19 : 9;
    // The longer operand sets the number of columns: 95 + 7 has columns 0 and 1, and a row for
    // column 2 is refused although the sum has three digits.
    return row.column >= 0 && row.column < columns && row.expected >= 0 && row.expected <= largest;
}

} // namespace

// Values are fetched by AnswerColumn index, so the query must select in that order and already
// stand on a row.
std::optional<AnswerRow> ReadAnswer(const QSqlQuery& query)
{
    AnswerRow row;
    std::string operation;
    std::string mistake;
    int64_t answeredAt = 0;
    int64_t problem = 0;
    const QVariant column = query.value(kColColumn);
    const QVariant seconds = query.value(kColSeconds);
    // The chain stops at the first value that fails, and the half-filled row is then dropped. A
    // NULL column means a whole answer and becomes -1; a stored -1 is refused, as only 0 to 2
    // pass.
    const bool read =
        ReadText(query.value(kColPlayer), kMaxRecordText, row.player) &&
        ReadInt32(query.value(kColPlayerSlot), 0, kMaxPlayerSlot, row.playerSlot) &&
        ReadInteger(query.value(kColAnsweredAt), 0, kLatestTime, answeredAt) &&
        ReadInteger(query.value(kColProblem), std::numeric_limits<int64_t>::min(),
                    std::numeric_limits<int64_t>::max(), problem) &&
        ReadText(query.value(kColOperation), 1, operation) && (operation == "+" || operation == "-") &&
        ReadText(query.value(kColKind), kMaxRecordText, row.kind) && !row.kind.empty() &&
        ReadInt32(query.value(kColFirst), 0, kMaxOperand, row.first) &&
        ReadInt32(query.value(kColSecond), 0, kMaxOperand, row.second) &&
        ReadFlag(query.value(kColStepMode), row.stepMode) && ReadFlag(query.value(kColHintsOn), row.hintsOn) &&
        (column.isNull() ? (row.column = -1, true) : ReadInt32(column, 0, 2, row.column)) &&
        ReadInt32(query.value(kColExpected), 0, 1998, row.expected) &&
        ReadInt32(query.value(kColGiven), 0, std::numeric_limits<int32_t>::max(), row.given) &&
        ReadFlag(query.value(kColCorrect), row.correct) && ReadFlag(query.value(kColSolved), row.solved) &&
        ReadFlag(query.value(kColHintShown), row.hintShown) &&
        ReadText(query.value(kColMistake), kMaxRecordText, mistake);
    if (!read)
        return std::nullopt;
    // REAL keeps a whole number of seconds as an integer only in a table made
    // without the column's type.
    if (seconds.isNull() || (seconds.typeId() != QMetaType::Double && !IsInteger(seconds)))
        return std::nullopt;
    row.seconds = seconds.toDouble();
    // NaN needs its own test, because both comparisons are false for it and would let it through.
    if (!std::isfinite(row.seconds) || row.seconds < 0 || row.seconds > kMaxAnswerSeconds)
        return std::nullopt;
    row.answeredAt = answeredAt;
    row.problem = problem;
    // The chain accepted only "+" or "-", so there is a first character to take.
    row.operation = operation.front();
    row.mistake = MistakeFromKey(mistake);
    // A right answer has no mistake; a wrong one whose mistake had no name
    // counts as "other".
    if (row.correct && !mistake.empty())
        return std::nullopt;
    if (!row.correct && row.mistake == Mistake::None)
        row.mistake = Mistake::Other;
    // This comes last because it relies on the checks above: operands of at most 999 cannot
    // overflow when added, and a whole answer already has column -1.
    if (!Agrees(row))
        return std::nullopt;
    return row;
}
