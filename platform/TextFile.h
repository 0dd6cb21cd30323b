// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Text files as lists of lines, kept as the file's bytes (GBK).
using Lines = std::vector<std::string>;

// What a NUL byte means in a text file. In the settings files it ends the
// text. In the ledger a NUL is a damaged byte and is dropped: the line it
// stands in keeps its place, so a stray or zero-filled byte neither hides
// the players written after it nor moves them to another line.
enum class NulByte { EndsText, Dropped };

// The whole file as bytes. Fails with "Cannot open file <path>".
std::string LoadBytes(const std::string& path);

// Reads a file whole. A line ends at CR LF, LF or CR; a NUL byte ends the
// text (or is dropped, see NulByte); a break at the very end adds no
// empty line; zero bytes give no lines.
// Fails with "Cannot open file <path>".
Lines LoadLines(const std::string& path, NulByte nul = NulByte::EndsText);

// Writes every line followed by CR LF, replacing the file; the file is
// always either the old or the new one, whole (SaveFileSafely).
// Fails with "Cannot create file <path>".
void SaveLines(const std::string& path, const Lines& lines);

// Splits bytes into lines by the rules of LoadLines.
Lines SplitLines(const std::string& bytes, NulByte nul = NulByte::EndsText);

// Line `index` of `lines`; fails with "List index out of bounds (<index>)".
const std::string& LineAt(const Lines& lines, size_t index);
