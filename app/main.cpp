#include "app/Application.h"
#include "app/DataFolders.h"
#include "app/ParentReport.h"
#include "app/TMainForm.h"
#include "common/AppDir.h"
#include "platform/ErrorBox.h"
#include "platform/Memory.h"
#include "settings/TAboutForm.h"
#include "settings/TSetForm.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    SetUpHeap();
    QApplication app(argc, argv);
    // The user's data folder is named after the program: ~/.local/share/suanshu.
    QCoreApplication::setApplicationName(QStringLiteral("suanshu"));
    const DataFolders folders =
        ChooseDataFolders(QCoreApplication::applicationDirPath().toStdString(), SUANSHU_SHIPPED_FROM_EXE,
                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    SetAppDir(folders.data);
    SetShippedDir(folders.shipped);
    const QString exeDir = QCoreApplication::applicationDirPath() + '/';
    SetReportLibraryFolder((folders.installed ? exeDir + SUANSHU_REPORT_FROM_EXE "/" : exeDir).toStdString());
    SetUpApplication();
    // Without a folder of its own the game goes on as with missing settings.
    Guarded([&] { PrepareDataFolder(folders); });

    // The three windows live until the program ends, made in this order.
    TMainForm mainForm;
    TSetForm setForm(&mainForm);
    TAboutForm aboutForm(&mainForm);
    mainForm.SetDialogs(&setForm, &aboutForm);

    // Cover the screen even where no window manager honours full-screen mode.
    mainForm.setGeometry(mainForm.screen()->geometry());
    mainForm.showFullScreen();
    return app.exec();
}
