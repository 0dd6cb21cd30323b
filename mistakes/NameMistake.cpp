#include "mistakes/NameMistake.h"

#include "mistakes/ColumnWork.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Columns = std::vector<ColumnWork>;

bool Bit(unsigned mask, size_t c)
{
    return ((mask >> c) & 1u) != 0;
}

// The columns whose bit the rule may set.
unsigned MaskOf(const Columns& columns, const std::function<bool(const ColumnWork&, size_t)>& takes)
{
    unsigned mask = 0;
    for (size_t c = 0; c < columns.size(); ++c)
        if (takes(columns[c], c))
            mask |= 1u << c;
    return mask;
}

// True when `given` is what `work` gives for some non-empty choice of the
// columns in `allowed`.
bool SomeChoiceGives(unsigned allowed, int64_t given, const std::function<int64_t(unsigned)>& work)
{
    for (unsigned choice = allowed; choice != 0; choice = (choice - 1) & allowed)
        if (work(choice) == given)
            return true;
    return false;
}

// A sum written column by column where the columns in `dropped` do not pass
// their carry on and those in `extra` take one more in.
int64_t AddColumns(const Columns& columns, unsigned dropped, unsigned extra)
{
    int64_t value = 0;
    int64_t place = 1;
    int32_t carry = 0;
    for (size_t c = 0; c < columns.size(); ++c) {
        const int32_t sum = columns[c].top + columns[c].bottom + carry + (Bit(extra, c) ? 1 : 0);
        value += (sum % 10) * place;
        carry = Bit(dropped, c) ? 0 : sum / 10;
        place *= 10;
    }
    return value + carry * place;
}

// A difference written column by column where the columns in `smallerFromLarger`
// take the smaller digit from the larger instead of borrowing, and those in
// `notLowered` forget the 1 they lent below.
int64_t SubtractColumns(const Columns& columns, unsigned smallerFromLarger, unsigned notLowered)
{
    int64_t value = 0;
    int64_t place = 1;
    int32_t lent = 0;
    for (size_t c = 0; c < columns.size(); ++c) {
        const ColumnWork& work = columns[c];
        int32_t digit = 0;
        if (Bit(smallerFromLarger, c)) {
            digit = std::abs(work.top - work.bottom);
            lent = 0;
        } else {
            const int32_t top = work.top - (Bit(notLowered, c) ? 0 : lent);
            lent = top < work.bottom ? 1 : 0;
            digit = top + 10 * lent - work.bottom;
        }
        value += digit * place;
        place *= 10;
    }
    return value;
}

bool IsCarryMistakeWhole(char op, const Columns& columns, int64_t given, Mistake& mistake)
{
    if (op == '+') {
        const unsigned carriesOut = MaskOf(columns, [](const ColumnWork& w, size_t) { return w.expected >= 10; });
        if (SomeChoiceGives(carriesOut, given, [&](unsigned m) { return AddColumns(columns, m, 0); })) {
            mistake = Mistake::ForgotCarry;
            return true;
        }
        const unsigned noCarryIn = MaskOf(columns, [](const ColumnWork& w, size_t c) { return c >= 1 && w.carryIn == 0; });
        if (SomeChoiceGives(noCarryIn, given, [&](unsigned m) { return AddColumns(columns, 0, m); })) {
            mistake = Mistake::ExtraCarry;
            return true;
        }
        return false;
    }
    const unsigned borrowing = MaskOf(columns, [](const ColumnWork& w, size_t) { return w.borrows; });
    if (SomeChoiceGives(borrowing, given, [&](unsigned m) { return SubtractColumns(columns, m, 0); })) {
        mistake = Mistake::ForgotBorrow;
        return true;
    }
    const unsigned lending = MaskOf(columns, [](const ColumnWork& w, size_t) { return w.carryIn == 1; });
    if (SomeChoiceGives(lending, given, [&](unsigned m) { return SubtractColumns(columns, 0, m); })) {
        mistake = Mistake::BorrowNotLowered;
        return true;
    }
    return false;
}

bool IsCarryMistakeInColumn(char op, const ColumnWork& work, size_t column, int64_t given, Mistake& mistake)
{
    if (op == '+') {
        // Left out the carry that came in, or wrote only the ones digit and
        // so carried nothing on.
        if ((work.carryIn == 1 && given == work.top + work.bottom) || (work.expected >= 10 && given == work.expected % 10)) {
            mistake = Mistake::ForgotCarry;
            return true;
        }
        if (column >= 1 && work.carryIn == 0 && given == work.expected + 1) {
            mistake = Mistake::ExtraCarry;
            return true;
        }
        return false;
    }
    if (work.borrows && (given == work.bottom - work.top || given == work.bottom - (work.top - work.carryIn))) {
        mistake = Mistake::ForgotBorrow;
        return true;
    }
    if (work.carryIn == 1 && given == work.expected + 1) {
        mistake = Mistake::BorrowNotLowered;
        return true;
    }
    return false;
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

// The other operand moved one or two columns to the left: the columns were
// not lined up.
bool OperandsOutOfLine(char op, int64_t first, int64_t second, int64_t given)
{
    for (const int64_t shift : {10, 100}) {
        if (op == '+' && (given == first + second * shift || given == first * shift + second))
            return true;
        if (op == '-' && given == first - second * shift)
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

} // namespace

Mistake NameColumnMistake(char op, int32_t first, int32_t second, int32_t column, int32_t given)
{
    const Columns columns = WorkColumns(op, first, second);
    if (column < 0 || size_t(column) >= columns.size())
        return Mistake::Other;
    const ColumnWork& work = columns[size_t(column)];
    if (given == work.expected)
        return Mistake::None;
    Mistake mistake = Mistake::Other;
    if (IsCarryMistakeInColumn(op, work, size_t(column), given, mistake))
        return mistake;
    const int32_t otherOperation = op == '+' ? std::abs(work.top - work.bottom) : work.top + work.bottom;
    if (given == otherOperation)
        return Mistake::WrongOperation;
    for (size_t c = 0; c < columns.size(); ++c)
        if (c != size_t(column) && columns[c].expected == given)
            return Mistake::OtherColumn;
    return NearMisses(work.expected, given);
}

Mistake NameWholeMistake(char op, int32_t first, int32_t second, int32_t given)
{
    const int64_t expected = op == '+' ? int64_t(first) + second : int64_t(first) - second;
    if (given == expected)
        return Mistake::None;
    Mistake mistake = Mistake::Other;
    if (IsCarryMistakeWhole(op, WorkColumns(op, first, second), given, mistake))
        return mistake;
    const int64_t otherOperation = op == '+' ? std::llabs(int64_t(first) - second) : int64_t(first) + second;
    if (given == otherOperation)
        return Mistake::WrongOperation;
    if (OperandsOutOfLine(op, first, second, given))
        return Mistake::OtherColumn;
    return NearMisses(expected, given);
}
