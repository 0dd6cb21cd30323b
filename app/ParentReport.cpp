// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ParentReport.h"

#include "common/AppDir.h"
#include "platform/AppError.h"
#include "platform/Gbk.h"
#include "platform/Memory.h"
#include "record/RecordSchema.h"
#include "report/ReportEntry.h"

#include <QLibrary>

namespace {

std::string& ReportLibraryFolder()
{
    static std::string folder;
    return folder;
}

ShowParentReportFunction LoadReport()
{
    // A library once loaded stays in the process; QLibrary never unloads it.
    static std::string loadedFile;
    static ShowParentReportFunction show = nullptr;
    const std::string file = ReportLibraryFolder() + "lib" + kReportLibrary + ".so";
    if (show != nullptr && file == loadedFile)
        return show;
    QLibrary library(QString::fromStdString(file));
    show = reinterpret_cast<ShowParentReportFunction>(library.resolve(kShowParentReportSymbol));
    loadedFile = file;
    if (show == nullptr)
        throw AppError("家长报告打不开：" + file + " 读不出来");
    return show;
}

} // namespace

void SetReportLibraryFolder(const std::string& folder)
{
    ReportLibraryFolder() = folder;
}

void OpenParentReport(QWidget* parent, const std::vector<PlayerRecord>& players, const std::string& recordTrouble)
{
    const ShowParentReportFunction show = LoadReport();
    ReportRequest request;
    request.databasePath = QString::fromStdString(DataPath("Set", std::string(kPracticeRecordFile)));
    for (const PlayerRecord& player : players)
        request.players.push_back(FromGbk(player.Name));
    request.recordTrouble = QString::fromStdString(recordTrouble);
    show(parent, &request);
    // The report's charts and fonts leave the heap large once it is closed;
    // hand the free part back so the game keeps its small footprint.
    ReturnFreeMemory();
}
