// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Numbers.h"

#include "platform/AppError.h"

#include <limits>

namespace {

// Turns the text of a whole number into a signed 32-bit value, leniently or strictly. Both entry
// points run the same scan, which stops at the first character that doesn't fit and reports what
// it found without throwing. The lenient one then ignores trailing text and clamps, while the
// strict one throws AppError for either.
struct Scan {
    int64_t value = 0;
    bool anyDigit = false;
    bool overflow = false;
    size_t end = 0; // index just past the last character read
};

int DigitValue(char c, int radix)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < radix ? v : -1;
}

Scan ScanNumber(const std::string& text, NumberBase base)
{
    Scan s;
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int radix = 10;
    if (base == NumberBase::DecimalOrHex) {
        if (i < text.size() && text[i] == '$') {
            radix = 16;
            ++i;
        } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            radix = 16;
            i += 2;
        }
    }
    // One past the largest int32_t, because the sign is applied after the loop: 2147483648 must
    // pass here for "-2147483648" to be read.
    constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    for (; i < text.size(); ++i) {
        const int d = DigitValue(text[i], radix);
        if (d < 0)
            break;
        s.anyDigit = true;
        // Past the limit the value is frozen, so a long run of digits can't overflow int64_t,
        // while i still moves on to their end.
        if (!s.overflow) {
            s.value = s.value * radix + d;
            if (s.value > limit)
                s.overflow = true;
        }
    }
    s.end = i;
    if (negative)
        s.value = -s.value;
    // Catches 2147483648 without a minus, which the loop lets through.
    if (s.overflow || s.value > std::numeric_limits<int32_t>::max() || s.value < std::numeric_limits<int32_t>::min())
        s.overflow = true;
    return s;
}

} // namespace

int32_t LenientInt(const std::string& text, NumberBase base)
{
    const Scan s = ScanNumber(text, base);
    if (!s.anyDigit)
        return 0;
    // An overflowed value still carries its sign, which picks the end.
    if (s.overflow)
        return s.value < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    return int32_t(s.value);
}

int32_t StrictInt(const std::string& text, NumberBase base)
{
    const Scan s = ScanNumber(text, base);
    // "12abc" stops with end at 2 of 5, so it throws.
    if (!s.anyDigit || s.overflow || s.end != text.size())
        throw AppError("'" + text + "' is not a valid integer value");
    return int32_t(s.value);
}
