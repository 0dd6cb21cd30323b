// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

// Every two-byte GBK character, in byte order: a lead byte 0x81..0xFE, then a
// trail byte 0x40..0xFE other than 0x7F.
inline constexpr int kGbkFirstLead = 0x81;
inline constexpr int kGbkLastLead = 0xFE;
inline constexpr int kGbkTrailsPerLead = 190;
inline constexpr std::size_t kGbkPairCount = std::size_t(kGbkLastLead - kGbkFirstLead + 1) * kGbkTrailsPerLead;

extern const std::array<char16_t, kGbkPairCount> kGbkPairs;
