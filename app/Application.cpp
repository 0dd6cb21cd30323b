#include "app/Application.h"

#include "platform/Memory.h"

#include <QApplication>
#include <QIcon>

void SetUpApplication()
{
    KeepLargeBlocksMapped();
    QApplication::setWindowIcon(QIcon(":/ui/app_icon.svg"));
}
