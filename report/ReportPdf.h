// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

struct PlayerReport;

// One A4 page with a player's overview, to print. False when the file
// cannot be written.
bool WriteReportPdf(const PlayerReport& report, const QDate& today, const QString& path);
