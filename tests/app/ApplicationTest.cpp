// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/TMainForm.h"
#include "settings/TAboutForm.h"
#include "settings/TSetForm.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The title the window system shows: once the application has a display name
// of its own, Qt appends it, after a dash, to every title that does not
// already end with it.
QString ShownTitle(const QWidget& window)
{
    const QString title = window.windowTitle();
    const QString name = QGuiApplication::applicationDisplayName();
    const bool named = name != QCoreApplication::applicationName();
    if (!named || title.endsWith(name))
        return title;
    return title + QString::fromUtf8(" — ") + name;
}

TEST(Application, everyWindowShowsItsOwnTitleAlone)
{
    SetUpApplication();
    TMainForm mainForm;
    TSetForm setForm(&mainForm);
    TAboutForm aboutForm(&mainForm);
    EXPECT_EQ(ShownTitle(mainForm), QString::fromUtf8("算术乐园"));
    EXPECT_EQ(ShownTitle(setForm), QString::fromUtf8("设置"));
    EXPECT_EQ(ShownTitle(aboutForm), QString::fromUtf8("关于"));
    ShowApplicationIcon();
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST(Application, qtsOwnButtonsSpeakChinese)
{
    ASSERT_TRUE(SetUpApplication()) << "qt6-translations-l10n is not installed";
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Cancel | QMessageBox::Save);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8("取消"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

} // namespace
