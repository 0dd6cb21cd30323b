// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene/PlayerRecord.h"

#include <string>
#include <vector>

class QWidget;

// The folder the report library is loaded from, followed by "/": beside the
// game in its build folder, its private library folder once installed. Set
// at program start; tests set their own.
void SetReportLibraryFolder(const std::string& folder);

// Opens the parents' report over `parent` for the ledger's players, with
// what the game met keeping the record (UTF-8, "" when all is well). The
// report library is loaded on the first call and stays loaded;
// a missing library is an AppError.
void OpenParentReport(QWidget* parent, const std::vector<PlayerRecord>& players, const std::string& recordTrouble);
