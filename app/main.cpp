// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/DataFolders.h"
#include "app/ParentReport.h"
#include "app/TMainForm.h"
#include "common/AppDir.h"
#include "common/Elsewhere.h"
#include "platform/AppError.h"
#include "platform/ErrorBox.h"
#include "platform/Fonts.h"
#include "platform/Memory.h"
#include "platform/PictureFiles.h"
#include "platform/SingleInstance.h"
#include "record/PracticeRecord.h"
#include "settings/TAboutForm.h"
#include "settings/TSetForm.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <optional>

int main(int argc, char** argv)
{
    SetUpHeap();
    // What the first frame waits for is read on other threads while the
    // application starts, the data folder is claimed and the window made:
    // the fonts (for the board's text, rendered ahead with the scene's
    // pictures), whose system configuration needs no application object,
    // and the practice record's driver. Both are joined before the
    // application goes.
    auto fontConfiguration = StartElsewhere(ReadFontConfiguration);
    QApplication app(argc, argv);
    // The user's data folder is named after the program: ~/.local/share/suanshu.
    QCoreApplication::setApplicationName(QStringLiteral("suanshu"));
    NameFontStandIns(); // before any thread measures or draws text
    const auto fontsRead = StartElsewhere([configuration = std::move(fontConfiguration)]() mutable {
        configuration.get();
        AddGameFaces();
    });
    const auto driverLoaded = StartElsewhere(PracticeRecord::LoadDriver);
    // Qt's accessibility bridge connects to the session bus when the first
    // window shows, and the window's thread waits for it. Asked for here, the
    // wait comes while the fonts and the driver load, and is over before the
    // scene's read-ahead threads start: no thread can start while a library
    // loads. Where no bus runs, the connection forks a launcher, a copy of
    // the whole process, cheaper while the process is small.
    QAccessible::isActive();
    // Pictures scaled for this screen, kept for the next start: ~/.cache/suanshu.
    KeepScaledPicturesIn(
        (QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures")).toStdString());
    const DataFolders folders =
        ChooseDataFolders(QCoreApplication::applicationDirPath().toStdString(), SUANSHU_SHIPPED_FROM_EXE,
                          UserDataFolder(getenv("XDG_DATA_HOME"), getenv("HOME")));

    // A second start on the same data folder brings the first game's window
    // to the front and ends, writing nothing.
    std::unique_ptr<SingleInstance> instance;
    if (QDir::isAbsolutePath(QString::fromStdString(folders.data))) {
        QDir().mkpath(QString::fromStdString(folders.data)); // the lock's place; a failure is told below
        instance = std::make_unique<SingleInstance>(folders.data);
        if (!instance->Claim())
            return 0;
    }

    SetAppDir(folders.data);
    SetShippedDir(folders.shipped);
    const QString exeDir = QCoreApplication::applicationDirPath() + '/';
    SetReportLibraryFolder((folders.installed ? exeDir + SUANSHU_REPORT_FROM_EXE "/" : exeDir).toStdString());
    SetUpApplication();

    // Without a folder of its own the game plays from the shipped contents and
    // keeps nothing, and says so once, over its window.
    std::string nothingKept;
    std::optional<QTemporaryDir> scratch; // made only when needed: it is a new folder in /tmp
    try {
        PrepareDataFolder(folders);
    } catch (const AppError& error) {
        if (folders.installed)
            nothingKept = std::string(error.what()) + "\n" + kNothingKept;
        else
            ShowErrorBox(error.what()); // the build folder holds the only Set/ there is
    }
    if (!nothingKept.empty()) {
        scratch.emplace();
        SetAppDir(PlayWithoutSaving(folders, *scratch));
        SetShippedDir(folders.shipped);
    }

    // The dialogs are made when first opened, as children of the window.
    TMainForm mainForm;
    mainForm.SetDialogs([&mainForm] { return new TSetForm(&mainForm); },
                        [&mainForm] { return new TAboutForm(&mainForm); });
    if (instance)
        instance->OnRaiseRequest([&mainForm] {
            mainForm.showFullScreen();
            mainForm.raise();
            mainForm.activateWindow();
        });

    // Cover the screen even where no window manager honours full-screen mode.
    mainForm.setGeometry(mainForm.screen()->geometry());
    mainForm.showFullScreen();
    if (!nothingKept.empty())
        QTimer::singleShot(0, &mainForm, [nothingKept] { ShowErrorBox(nothingKept); });
    return app.exec();
}
