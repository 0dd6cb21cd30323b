// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The parents' report is a library of its own (libsuanshu_report.so beside
// the game), loaded the first time a parent opens it, so that the game
// carries Qt Charts and Qt SQL only from then on.
struct ReportRequest {
    QString databasePath; // the practice record
    QStringList players;  // the names of Money.dat, in its order
    QString recordTrouble; // what the game met keeping the record, "" when all is well
};

inline constexpr const char* kReportLibrary = "suanshu_report";
inline constexpr const char* kShowParentReportSymbol = "ShowParentReport";
using ShowParentReportFunction = void (*)(QWidget* parent, const ReportRequest* request);

// Shows the report as a modal window over `parent` and returns when it is
// closed. Never throws.
extern "C" void ShowParentReport(QWidget* parent, const ReportRequest* request);
