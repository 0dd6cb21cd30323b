// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Whole numbers in data files. Syntax: leading blanks, an optional "+" or
// "-", then decimal digits, or, where hexadecimal is allowed, hexadecimal
// digits after "$" or "0x".
enum class NumberBase { Decimal, DecimalOrHex };

// The leading well-formed part counts, 0 when there is none; never fails.
// A value beyond the signed 32-bit range is held at its nearest end.
int32_t LenientInt(const std::string& text, NumberBase base = NumberBase::Decimal);

// The text must be exactly one number in the signed 32-bit range (after
// leading blanks), else AppError "'<text>' is not a valid integer value".
int32_t StrictInt(const std::string& text, NumberBase base = NumberBase::DecimalOrHex);
