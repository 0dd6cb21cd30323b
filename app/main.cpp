#include "app/TMainForm.h"
#include "common/AppDir.h"
#include "platform/ErrorBox.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetAppDir(QCoreApplication::applicationDirPath().toStdString());
    QApplication::setApplicationDisplayName(QString::fromUtf8(kAppTitle));
    QApplication::setWindowIcon(QIcon(":/ui/app_icon.svg"));

    TMainForm mainForm;
    // Cover the screen even where no window manager honours full-screen mode.
    mainForm.setGeometry(mainForm.screen()->geometry());
    mainForm.showFullScreen();
    return app.exec();
}
