// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// The strict and lenient number readers on any text.
#include "FuzzSupport.h"

#include "platform/AppError.h"
#include "platform/Numbers.h"

// Compares the two readers under both number bases. The strict one may refuse a text, but where it
// accepts one the values must agree.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = Bytes(data, size);
    for (const NumberBase base : {NumberBase::Decimal, NumberBase::DecimalOrHex}) {
        const int32_t lenient = LenientInt(text, base);
        try {
            Expect(StrictInt(text, base) == lenient, "a text both readers take reads alike");
        } catch (const AppError&) {
        }
        // Stands outside the try, so a refusal here is not excused: std::to_string gives plain
        // decimal digits.
        Expect(StrictInt(std::to_string(lenient), NumberBase::Decimal) == lenient,
               "a number written out reads back as itself");
    }
    return 0;
}
