// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Gbk.h"

#include "platform/GbkTable.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// GBK as code page 936 reads it: ASCII, the euro sign at 0x80, a private-use
// character at 0xFF and the two-byte characters of kGbkPairs. A byte that
// cannot start or finish a character reads as U+FFFD and never swallows a
// byte that cannot end a character, such as '=' or a line break.

namespace {

constexpr char16_t kEuroSign = 0x20AC;
constexpr char16_t kLastByteCharacter = 0xF8F5;

bool IsLeadByte(unsigned char byte)
{
    return byte >= kGbkFirstLead && byte <= kGbkLastLead;
}

// Position of a trail byte among the 190 a lead byte can take, or -1.
int TrailIndex(unsigned char byte)
{
    if (byte >= 0x40 && byte <= 0x7E)
        return byte - 0x40;
    if (byte >= 0x80 && byte <= 0xFE)
        return byte - 0x41;
    return -1;
}

char TrailByte(int index)
{
    return char(index < 0x3F ? 0x40 + index : 0x41 + index);
}

// Marks nobody sees (joiners, direction and variation marks, soft hyphens):
// written as nothing rather than as '?'.
bool IsInvisibleMark(char32_t c)
{
    static constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160},
        {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x200B, 0x200F}, {0x202A, 0x202E},
        {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
        {0xE0000, 0xE0FFF},
    };
    return std::any_of(std::begin(kRanges), std::end(kRanges),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// For writing: each character's index into kGbkPairs plus one, 0 for a
// character GBK lacks. One pass over the table, where sorting it took a
// millisecond of the game's start.
const std::vector<uint16_t>& PairOfCharacter()
{
    static const std::vector<uint16_t> pairOf = [] {
        std::vector<uint16_t> of(0x10000, 0);
        for (size_t i = 0; i < kGbkPairCount; ++i)
            of[kGbkPairs[i]] = uint16_t(i + 1);
        return of;
    }();
    return pairOf;
}

void AppendCharacter(std::string& bytes, char32_t c)
{
    if (c < 0x80) {
        bytes += char(c);
        return;
    }
    if (c == kEuroSign) {
        bytes += '\x80';
        return;
    }
    if (c == kLastByteCharacter) {
        bytes += '\xFF';
        return;
    }
    if (IsInvisibleMark(c))
        return;
    const uint16_t pair = c < 0x10000 ? PairOfCharacter()[c] : 0;
    if (pair == 0) {
        bytes += '?';
        return;
    }
    const int index = pair - 1;
    bytes += char(kGbkFirstLead + index / kGbkTrailsPerLead);
    bytes += TrailByte(index % kGbkTrailsPerLead);
}

} // namespace

QString FromGbk(std::string_view bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            text += QChar(char16_t(byte));
        } else if (byte == 0x80) {
            text += QChar(kEuroSign);
        } else if (!IsLeadByte(byte)) {
            text += QChar(kLastByteCharacter);
        } else {
            const int trail = i + 1 < bytes.size() ? TrailIndex(static_cast<unsigned char>(bytes[i + 1])) : -1;
            if (trail < 0) {
                text += QChar::ReplacementCharacter;
            } else {
                text += QChar(kGbkPairs[size_t(byte - kGbkFirstLead) * kGbkTrailsPerLead + size_t(trail)]);
                ++i;
            }
        }
    }
    return text;
}

std::string ToGbk(const QString& text)
{
    std::string bytes;
    bytes.reserve(size_t(text.size()) * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            AppendCharacter(bytes, QChar::surrogateToUcs4(unit, text[i + 1]));
            ++i;
        } else if (unit.isSurrogate()) {
            bytes += '?'; // half a character
        } else {
            AppendCharacter(bytes, unit.unicode());
        }
    }
    return bytes;
}

std::string CutGbk(const std::string& bytes, size_t maxBytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        // A lead byte of 0x81..0xFE starts a two-byte character.
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const size_t width = (IsLeadByte(lead) && i + 1 < bytes.size()) ? 2 : 1;
        if (i + width > maxBytes)
            break;
        i += width;
    }
    return bytes.substr(0, i);
}
