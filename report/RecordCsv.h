// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// The whole practice record as a CSV file: UTF-8 with a byte order mark so
// that spreadsheet programs read the Chinese, one answer a line, oldest first,
// in columns named for parents. Rows the game could not have written are
// left out, as the report leaves them out.
enum class CsvExport { Written, NoRecord, Unreadable, WriteFailed };

CsvExport ExportRecordCsv(const QString& databasePath, const QString& csvPath);

// One CSV field (UTF-8), quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text);
// A field of free text (a name): also kept from reading as a formula.
std::string CsvText(const std::string& text);
