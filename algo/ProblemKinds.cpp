// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "algo/ProblemKinds.h"

#include "platform/AppError.h"
#include "platform/Gbk.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace {

// "硬币" (coins) in GBK.
const std::string kCoinsWord = "\xD3\xB2\xB1\xD2";

// Removes everything up to and including the first `mark`; nothing when the
// mark does not occur.
std::string CutThrough(const std::string& text, const std::string& mark)
{
    const size_t at = text.find(mark);
    return at == std::string::npos ? text : text.substr(at + mark.size());
}

std::string Before(const std::string& text, const std::string& mark)
{
    return text.substr(0, text.find(mark));
}

// The first character of the text as a digit count. A GBK character may take
// two bytes; it goes into the error message whole, as UTF-8.
int32_t DigitCountAtStart(const std::string& text)
{
    const auto lead = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    const size_t width = (lead >= 0x81 && text.size() > 1) ? 2 : (text.empty() ? 0 : 1);
    return StrictInt(FromGbk(text.substr(0, width)).toStdString(), NumberBase::Decimal);
}

// The bound runs up to the coin part, or to the end of a line without one:
// "=1998" means 1998 whether coins follow or not.
int32_t BoundBeforeCoins(const std::string& text)
{
    return LenientInt(Before(text, "("));
}

} // namespace

ProblemKind ParseKindLine(const std::string& line, KindSyntax syntax)
{
    ProblemKind kind;
    kind.FirstDigits = DigitCountAtStart(line);
    std::string rest = CutThrough(line, std::string(1, syntax.op));
    kind.SecondDigits = DigitCountAtStart(rest);
    if (syntax.relations) {
        // Each sign found replaces what an earlier one set.
        const std::pair<char, int32_t> signs[] = {
            {'>', kRelationGreater}, {'=', kRelationEqual}, {'<', kRelationLess}};
        for (const auto& [sign, relation] : signs) {
            if (rest.find(sign) == std::string::npos)
                continue;
            kind.Relation = relation;
            rest = CutThrough(rest, std::string(1, sign));
            kind.Bound = BoundBeforeCoins(rest);
        }
    }
    rest = CutThrough(rest, "(");
    if (rest.find(kCoinsWord) != std::string::npos)
        kind.Coins = LenientInt(Before(rest, kCoinsWord));
    return kind;
}

bool DigitCountsUsable(const ProblemKind& kind)
{
    const auto usable = [](int32_t digits) { return digits >= 1 && digits <= 3; };
    return usable(kind.FirstDigits) && usable(kind.SecondDigits) && kind.FirstDigits >= kind.SecondDigits;
}

std::vector<ProblemKind> ReadKindsFile(const std::string& path, KindSyntax syntax,
                                       const std::function<bool(const ProblemKind&)>& producible)
{
    return ParseKindLines(LoadLines(path), path, syntax, producible);
}

std::vector<ProblemKind> ParseKindLines(const Lines& lines, const std::string& path, KindSyntax syntax,
                                        const std::function<bool(const ProblemKind&)>& producible)
{
    std::vector<ProblemKind> kinds;
    kinds.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const ProblemKind kind = ParseKindLine(lines[i], syntax);
        // No problem could ever be drawn for such a kind.
        if (!DigitCountsUsable(kind) || !producible(kind))
            throw AppError("Bad problem kind in " + path + ", line " + std::to_string(i + 1) + ": "
                           + FromGbk(lines[i]).toStdString());
        kinds.push_back(kind);
    }
    return kinds;
}

std::string KindLabel(const ProblemKind& kind, char op)
{
    std::string label = std::to_string(kind.FirstDigits) + "位数" + op + std::to_string(kind.SecondDigits) + "位数";
    switch (kind.Relation) {
    case kRelationGreater: return label + ">" + std::to_string(kind.Bound);
    case kRelationEqual: return label + "=" + std::to_string(kind.Bound);
    case kRelationLess: return label + "<" + std::to_string(kind.Bound);
    default: return label;
    }
}
