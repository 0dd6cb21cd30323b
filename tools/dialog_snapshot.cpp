// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the settings or the about dialog in a real window, with the settings
// files of the build folder, so that it can be looked at or captured:
//
//   dialog_snapshot set|about [picture.png]
//
// With a picture name the whole screen is saved to it once the dialog has
// been drawn, and the tool ends; without one it runs until the dialog closes.

#include "common/AppDir.h"
#include "settings/TAboutForm.h"
#include "settings/TSetForm.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::string which = argc > 1 ? argv[1] : "";
    if (which != "set" && which != "about") {
        std::fprintf(stderr, "usage: dialog_snapshot set|about [picture.png]\n");
        return 2;
    }
    SetAppDir(SUANSHU_BUILD_DIR);

    std::unique_ptr<QDialog> dialog;
    if (which == "set")
        dialog = std::make_unique<TSetForm>(nullptr);
    else
        dialog = std::make_unique<TAboutForm>(nullptr);
    QObject::connect(dialog.get(), &QDialog::finished, &app, &QApplication::quit);
    dialog->show();

    if (argc > 2) {
        const QString picture = QString::fromLocal8Bit(argv[2]);
        QTimer::singleShot(700, &app, [&app, &dialog, picture] {
            const bool saved = dialog->screen()->grabWindow(0).save(picture);
            app.exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
