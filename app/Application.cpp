#include "app/Application.h"

#include <QApplication>
#include <QIcon>

void SetUpApplication()
{
    QApplication::setWindowIcon(QIcon(":/ui/app_icon.svg"));
}
