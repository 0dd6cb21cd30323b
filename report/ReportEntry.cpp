// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportEntry.h"

#include "report/ReportWindow.h"

#include <exception>

void ShowParentReport(QWidget* parent, const ReportRequest* request)
{
    if (request == nullptr)
        return;
    try {
        ReportWindow window(request->databasePath, request->players, parent, request->recordTrouble);
        window.exec();
    } catch (const std::exception&) {
        // Out of memory while building the report: the game goes on without it.
    }
}
