#include "app/TMainForm.h"
#include "common/AppDir.h"
#include "platform/ErrorBox.h"
#include "settings/TAboutForm.h"
#include "settings/TSetForm.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetAppDir(QCoreApplication::applicationDirPath().toStdString());
    QApplication::setApplicationDisplayName(QString::fromUtf8(kAppTitle));
    QApplication::setWindowIcon(QIcon(":/ui/app_icon.svg"));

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
