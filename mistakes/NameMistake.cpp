// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mistakes/NameMistake.h"

#include "algo/ColumnDigits.h"
#include "mistakes/ColumnSlips.h"
#include "mistakes/ColumnWork.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Columns = std::vector<ColumnWork>;

// Beyond this many columns no child's working is tried: the workings grow as
// a power of the columns, and the game's problems have at most three.
constexpr size_t kMostWorkedColumns = 6;

ColumnPlace PlaceOf(const Columns& columns, size_t column)
{
    return {column == 0, column + 1 == columns.size()};
}

// What a column leaves under itself in a whole answer, as a number and how
// many digits it takes.
struct Written {
    int64_t digits = 0;
    int64_t width = 10; // 10 for one digit, 100 for two
};

Written WrittenBy(char op, const WorkedColumn& worked, bool highest)
{
    const bool whole = op == '+' && (highest || worked.writtenWhole);
    const int64_t digits = whole || op == '-' ? worked.value : worked.value % 10;
    return {digits, digits >= 10 ? 100 : 10};
}

// A whole answer worked column by column, ones first, where each column is
// either right or shows one of the slips of `mistake`, at least one column a
// slip. True when some such working writes `given`.
class WholeWorking {
public:
    WholeWorking(char op, const Columns& columns, int64_t given, Mistake mistake)
        : op_(op), columns_(columns), given_(given), mistake_(mistake)
    {
    }

    bool Gives() { return Try(0, 0, 0, 1, false); }

private:
    // `below`: the number the lower columns wrote; `place`: the value of the
    // next digit written.
    bool Try(size_t column, int32_t passedIn, int64_t below, int64_t place, bool slipped)
    {
        if (column == columns_.size())
            return slipped && below == given_;
        for (const Slip slip : kSlipsByCaution) {
            if (MistakeOfSlip(slip) == mistake_ && TryWith(column, passedIn, below, place, slip, true))
                return true;
        }
        return TryWith(column, passedIn, below, place, Slip::None, slipped);
    }

    bool TryWith(size_t column, int32_t passedIn, int64_t below, int64_t place, Slip slip, bool slipped)
    {
        const ColumnPlace where = PlaceOf(columns_, column);
        const std::optional<WorkedColumn> worked = WorkColumn(op_, columns_[column], passedIn, where, slip);
        if (!worked)
            return false;
        const Written written = WrittenBy(op_, *worked, where.highest);
        return Try(column + 1, worked->passedOn, below + written.digits * place, place * written.width, slipped);
    }

    char op_;
    const Columns& columns_;
    int64_t given_;
    Mistake mistake_;
};

// The first mistake, by caution, whose slips give `given`.
Mistake SlipInWhole(char op, const Columns& columns, int64_t given)
{
    if (columns.size() > kMostWorkedColumns)
        return Mistake::None;
    for (const Slip slip : kSlipsByCaution) {
        const Mistake mistake = MistakeOfSlip(slip);
        if (WholeWorking(op, columns, given, mistake).Gives())
            return mistake;
    }
    return Mistake::None;
}

// The first mistake, by caution, whose slip in this column, with the lower
// columns right, gives `given`. Step by step an addition column is answered
// with its whole sum.
Mistake SlipInColumn(char op, const Columns& columns, size_t column, int64_t given)
{
    const ColumnWork& work = columns[column];
    for (const Slip slip : kSlipsByCaution) {
        // One more where a carry came in is as likely a miscount: the more
        // cautious name is left to the near misses.
        if (slip == Slip::CarryAdded && work.carryIn == 1)
            continue;
        const std::optional<WorkedColumn> worked = WorkColumn(op, work, work.carryIn, PlaceOf(columns, column), slip);
        if (worked && !worked->writtenWhole && worked->value == given)
            return MistakeOfSlip(slip);
    }
    return Mistake::None;
}

// The digits of `expected` reversed, or two neighbours of them exchanged.
bool DigitsSwapped(int64_t expected, int64_t given)
{
    const std::string right = std::to_string(expected);
    const std::string typed = std::to_string(given);
    if (right.size() < 2 || typed.size() != right.size() || typed == right)
        return false;
    if (typed == std::string(right.rbegin(), right.rend()))
        return true;
    for (size_t i = 0; i + 1 < right.size(); ++i) {
        std::string swapped = right;
        std::swap(swapped[i], swapped[i + 1]);
        if (typed == swapped)
            return true;
    }
    return false;
}

// The shorter operand set one or more columns too far left, under a higher
// column of the longer: the columns were not lined up on the right. Operands
// of one length cannot be set out of line that way.
bool OperandsOutOfLine(char op, int32_t first, int32_t second, int64_t given)
{
    const int32_t firstDigits = ColumnDigits::Count(first);
    const int32_t secondDigits = ColumnDigits::Count(second);
    const bool secondShorter = secondDigits < firstDigits;
    const int64_t longer = secondShorter ? first : second;
    const int64_t shorter = secondShorter ? second : first;
    int64_t shift = 1;
    for (int32_t k = 0; k < std::abs(firstDigits - secondDigits); ++k) {
        shift *= 10;
        const int64_t moved = shorter * shift;
        if (op == '+' && given == longer + moved)
            return true;
        if (op == '-' && secondShorter && given == longer - moved)
            return true;
    }
    return false;
}

Mistake NearMisses(int64_t expected, int64_t given)
{
    if (DigitsSwapped(expected, given))
        return Mistake::DigitsSwapped;
    if (std::llabs(given - expected) == 1)
        return Mistake::OffByOne;
    return Mistake::Other;
}

// What the same digits give under the other operation.
int64_t OtherOperation(char op, int64_t top, int64_t bottom)
{
    return op == '+' ? std::llabs(top - bottom) : top + bottom;
}

// Another column's two digits worked plainly, as a child who looked at the
// wrong column would.
bool IsOtherColumnsWork(char op, const Columns& columns, size_t column, int64_t given)
{
    for (size_t c = 0; c < columns.size(); ++c) {
        if (c == column)
            continue;
        const ColumnWork& other = columns[c];
        if (op == '+' && given == other.top + other.bottom)
            return true;
        if (op == '-' && other.top >= other.bottom && given == other.top - other.bottom)
            return true;
    }
    return false;
}

bool UsableOperands(int32_t first, int32_t second)
{
    return first >= 0 && second >= 0;
}

} // namespace

Mistake NameColumnMistake(char op, int32_t first, int32_t second, int32_t column, int32_t given)
{
    if (!UsableOperands(first, second) || (op == '-' && second > first))
        return Mistake::Other;
    const Columns columns = WorkColumns(op, first, second);
    if (column < 0 || size_t(column) >= columns.size())
        return Mistake::Other;
    const ColumnWork& work = columns[size_t(column)];
    if (given == work.expected)
        return Mistake::None;
    if (const Mistake slip = SlipInColumn(op, columns, size_t(column), given); slip != Mistake::None)
        return slip;
    if (given == OtherOperation(op, work.top, work.bottom))
        return Mistake::WrongOperation;
    if (IsOtherColumnsWork(op, columns, size_t(column), given))
        return Mistake::OtherColumn;
    return NearMisses(work.expected, given);
}

Mistake NameWholeMistake(char op, int32_t first, int32_t second, int32_t given)
{
    const int64_t expected = op == '+' ? int64_t(first) + second : int64_t(first) - second;
    if (given == expected)
        return Mistake::None;
    if (!UsableOperands(first, second) || expected < 0)
        return Mistake::Other;
    if (given >= 0) {
        if (const Mistake slip = SlipInWhole(op, WorkColumns(op, first, second), given); slip != Mistake::None)
            return slip;
    }
    if (given == OtherOperation(op, first, second))
        return Mistake::WrongOperation;
    if (OperandsOutOfLine(op, first, second, given))
        return Mistake::OtherColumn;
    return NearMisses(expected, given);
}
