// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include "common/AppDir.h"
#include "platform/Gbk.h"
#include "platform/TextFile.h"
#include "settings/SettingsFiles.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// Sets up what fuzz targets share and gives them input splitting and a check that aborts. The
// application and the game folder are each built in a static's initialiser, so later calls do no
// work. Both are held by pointers that are not deleted, so they last until the process ends.
void EnsureApplication()
{
    // QApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // Must come before the constructor, which reads the variable to choose the platform.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
}

void EnsureGameFolder()
{
    static QTemporaryDir* dir = [] {
        auto* made = new QTemporaryDir;
        const std::string root = made->path().toStdString() + "/";
        for (const char* folder : {"Set", "Pictures", "Sound"})
            QDir().mkpath(QString::fromStdString(root + folder));
        SetAppDir(root);
        using namespace SettingsFiles;
        SaveLines(SetPath(kBasic), BasicLines(BasicChoices{}));
        SaveLines(SetPath(kAddSet), {ToGbk(QStringLiteral("2位数+1位数"))});
        SaveLines(SetPath(kDecSet), {ToGbk(QStringLiteral("2位数-1位数"))});
        return made;
    }();
    (void)dir;
}

std::vector<std::string> SplitFiles(const std::string& bytes)
{
    std::vector<std::string> files;
    size_t start = 0;
    for (size_t at; (at = bytes.find('\x1E', start)) != std::string::npos; start = at + 1)
        files.push_back(bytes.substr(start, at - start));
    // The rest after the last separator is always added, even when empty: no bytes give one empty
    // file, and a trailing separator gives an empty last one.
    files.push_back(bytes.substr(start));
    return files;
}

void Expect(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}
