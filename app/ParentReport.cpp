#include "app/ParentReport.h"

#include "common/AppDir.h"
#include "platform/AppError.h"
#include "platform/Gbk.h"
#include "record/RecordSchema.h"
#include "report/ReportEntry.h"

#include <QLibrary>

#include <malloc.h>

namespace {

ShowParentReportFunction LoadReport()
{
    static QLibrary library;
    static ShowParentReportFunction show = nullptr;
    if (show != nullptr)
        return show;
    library.setFileName(QString::fromStdString(AppDir()) + QLatin1String(kReportLibrary));
    show = reinterpret_cast<ShowParentReportFunction>(library.resolve(kShowParentReportSymbol));
    if (show == nullptr)
        throw AppError("家长报告打不开：" + AppDir() + "lib" + kReportLibrary + ".so 读不出来");
    return show;
}

} // namespace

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
    malloc_trim(0);
}
