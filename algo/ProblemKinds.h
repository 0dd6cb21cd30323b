// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Relation of a kind's sum to its Bound.
inline constexpr int32_t kRelationGreater = 1;
inline constexpr int32_t kRelationEqual = 0;
inline constexpr int32_t kRelationLess = -1;
inline constexpr int32_t kNoRelation = 101;

// One problem kind, such as "1位数+1位数>10(1硬币)".
struct ProblemKind {
    int32_t FirstDigits = 0;  // decimal digits of the first operand
    int32_t SecondDigits = 0; // decimal digits of the second operand
    int32_t Bound = 0;        // what the sum is compared with
    int32_t Relation = kNoRelation;
    int32_t Coins = 0;        // small coins a solved problem earns
    friend bool operator==(const ProblemKind&, const ProblemKind&) = default;
};

// How an engine's kind lines are written: the operator between the two digit
// counts, and whether a relation to a bound may follow.
struct KindSyntax {
    char op = '+';
    bool relations = true;
};

// Reads one kind line (GBK bytes). A digit count that is not a decimal digit
// fails with the number-reading error; bounds and coins are lenient numbers.
ProblemKind ParseKindLine(const std::string& line, KindSyntax syntax);

// The kind as parents read it, UTF-8 and without its coins: "2位数+1位数",
// "1位数+1位数>10".
std::string KindLabel(const ProblemKind& kind, char op);

// True when both digit counts are 1 to 3 and the first is not the smaller.
bool DigitCountsUsable(const ProblemKind& kind);

// Reads a kinds file, one kind a line in file order. A kind whose digit
// counts are unusable, or that `producible` turns down, fails with
// "Bad problem kind in <path>, line <n>: <line>".
std::vector<ProblemKind> ReadKindsFile(const std::string& path, KindSyntax syntax,
                                       const std::function<bool(const ProblemKind&)>& producible);
// The same for lines already read; `path` only names the file in the error.
std::vector<ProblemKind> ParseKindLines(const Lines& lines, const std::string& path, KindSyntax syntax,
                                        const std::function<bool(const ProblemKind&)>& producible);
