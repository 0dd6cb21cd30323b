// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt's own words (the buttons of a message box, the file dialogs of the
// exports) in Chinese, whatever the system's language: the game speaks
// Chinese everywhere.
bool LoadQtChinese()
{
    static QTranslator* translator = new QTranslator(qApp);
    if (!translator->isEmpty())
        return true;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder))
        return false;
    return QCoreApplication::installTranslator(translator);
}

} // namespace

bool SetUpApplication()
{
    return LoadQtChinese();
}

void ShowApplicationIcon()
{
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(QIcon(":/ui/app_icon.svg"));
}
