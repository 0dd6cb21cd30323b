// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppError.h"
#include "platform/ErrorBox.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

// Checks how an error text gets its full stop, how a throw inside a handler turns into a message,
// and which window owns the box. The sink and the parent outlive the call that sets them, so each
// test that sets one clears it again before it ends.
TEST(ErrorBox, fullStopIsAddedAfterCharactersThatSortAfterIt)
{
    EXPECT_EQ(WithFullStop("Cannot open file /a/Set/Basic.dat"), "Cannot open file /a/Set/Basic.dat.");
    // ')' is 0x29 and '.' is 0x2E, so a text ending in a bracket sorts before the stop and is left
    // alone.
    EXPECT_EQ(WithFullStop("List index out of bounds (3)"), "List index out of bounds (3)");
    EXPECT_EQ(WithFullStop("'x' is not a valid integer value"), "'x' is not a valid integer value.");
    EXPECT_EQ(WithFullStop("Done."), "Done.");
    EXPECT_EQ(WithFullStop("没有题目"), "没有题目.");
    EXPECT_EQ(WithFullStop(""), "");
}

TEST(ErrorBox, guardedHandlersShowTheirErrorAndStopThere)
{
    std::vector<std::string> shown;
    SetErrorBoxSinkForTest([&](const std::string& m) { shown.push_back(m); });
    bool after = false;
    Guarded([&] {
        throw AppError("Bitmap image is not valid");
        after = true;
    });
    Guarded([] { throw std::runtime_error("boom"); });
    SetErrorBoxSinkForTest({});
    EXPECT_FALSE(after);
    EXPECT_EQ(shown, (std::vector<std::string>{"Bitmap image is not valid.", "boom."}));
}

TEST(ErrorBox, theBoxBelongsToTheMainWindowSoItNeverOpensBehindIt)
{
    QWidget window;
    window.show();
    SetErrorBoxParent(&window);
    QWidget* boxParent = nullptr;
    // The box is closed from a repeating timer, which keeps looking until a modal widget is up.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            boxParent = box->parentWidget();
            box->close();
        }
    });
    closer.start(10);
    ShowErrorBox("Cannot create file /x/Set/Money.dat");
    // `window` is a local, so the stored pointer must go before it does.
    SetErrorBoxParent(nullptr);
    EXPECT_EQ(boxParent, &window);
}
