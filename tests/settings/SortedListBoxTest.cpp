// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SortedListBox.h"

#include "support/TempAppDir.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

TEST(SortedListBox, linesTakeTheirPlaceInAscendingByteOrder)
{
    SortedListBox list(nullptr, 15);
    list.SetLines(GbkLines({"3位数+1位数", "2位数+2位数", "1位数+1位数>10(1硬币)", "3位数+3位数", "2位数+1位数"}));
    EXPECT_EQ(list.AllLines(),
              GbkLines({"1位数+1位数>10(1硬币)", "2位数+1位数", "2位数+2位数", "3位数+1位数", "3位数+3位数"}));

    list.AddLine(Gbk("3位数+2位数"));
    EXPECT_EQ(list.AllLines()[4], Gbk("3位数+2位数"));
    EXPECT_EQ(list.item(4)->text(), QString::fromUtf8("3位数+2位数"));
}

TEST(SortedListBox, comparesBytesAsUnsignedSoChineseSortsAfterAscii)
{
    // GBK lead bytes are 0x81 and up: a signed comparison would put them first.
    SortedListBox list(nullptr, 15);
    list.SetLines({Gbk("位"), "z", "", "A"});
    EXPECT_EQ(list.AllLines(), (Lines{"", "A", "z", Gbk("位")}));
}

TEST(SortedListBox, keepsEveryLineEvenRepeatedOnes)
{
    SortedListBox list(nullptr, 15);
    list.SetLines({"b", "a", "b"});
    list.AddLine("a");
    EXPECT_EQ(list.AllLines(), (Lines{"a", "a", "b", "b"}));
}

TEST(SortedListBox, setLinesReplacesWhatItHeld)
{
    SortedListBox list(nullptr, 15);
    list.SetLines({"x", "y"});
    list.SetLines({});
    EXPECT_EQ(list.count(), 0);
}

TEST(SortedListBox, keepsBytesThatAreNotValidGbk)
{
    // A lone lead byte and a byte GBK leaves unassigned.
    const std::string odd = std::string("kind\x81", 5);
    const std::string unassigned = std::string("\xFF" "x", 2);
    SortedListBox list(nullptr, 15);
    list.SetLines({odd, unassigned});
    list.setCurrentRow(0);
    EXPECT_EQ(list.TakeSelected(), odd);
    EXPECT_EQ(list.AllLines(), Lines{unassigned});
}

TEST(SortedListBox, takeSelectedGivesNothingWithoutASelection)
{
    SortedListBox list(nullptr, 15);
    list.SetLines({"a", "b"});
    EXPECT_EQ(list.TakeSelected(), std::nullopt);
    EXPECT_EQ(list.count(), 2);
}

TEST(SortedListBox, afterTakingNoItemIsSelected)
{
    SortedListBox list(nullptr, 15);
    list.SetLines({"a", "b", "c"});
    list.setCurrentRow(1);
    EXPECT_EQ(list.TakeSelected(), "b");
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_EQ(list.TakeSelected(), std::nullopt);
    EXPECT_EQ(list.AllLines(), (Lines{"a", "c"}));
}

TEST(SortedListBox, rowsHaveTheGivenHeight)
{
    SortedListBox list(nullptr, 15);
    list.resize(153, 145);
    list.SetLines({"a", "b"});
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(), 15);
    EXPECT_EQ(list.visualItemRect(list.item(1)).top(), list.visualItemRect(list.item(0)).top() + 15);
}

// The row the keyboard stands on but that is not selected looks like every
// other unchosen row: a framed row would look chosen while the arrows, which
// move only a selected row, do nothing with it.
TEST(SortedListBox, aFocusedRowThatIsNotSelectedLooksUnchosen)
{
    SortedListBox list(nullptr, 15);
    list.resize(153, 145);
    list.SetLines(GbkLines({"2位数+1位数", "2位数+2位数", "3位数+1位数"}));
    list.show();
    list.activateWindow();
    list.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    ASSERT_TRUE(list.hasFocus());

    list.setCurrentRow(1, QItemSelectionModel::NoUpdate);
    ASSERT_EQ(list.currentRow(), 1);
    ASSERT_TRUE(list.selectedItems().isEmpty());
    const QImage focused = list.grab().toImage();
    list.setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    const QImage plain = list.grab().toImage();
    EXPECT_EQ(focused, plain);

    // A selected row still shows as chosen.
    list.setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    EXPECT_NE(list.grab().toImage(), plain);
}
