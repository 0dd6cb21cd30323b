// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>
#include <string_view>

// Data files hold GBK bytes; text turns into QString only at the widget and
// canvas boundary.
QString FromGbk(std::string_view bytes);
std::string ToGbk(const QString& text);

// The first `maxBytes` bytes of a GBK text, shortened further so that no
// double-byte character is cut in half.
std::string CutGbk(const std::string& bytes, size_t maxBytes);
