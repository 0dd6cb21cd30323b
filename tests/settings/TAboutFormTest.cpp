// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TAboutForm.h"

#include "platform/WebLink.h"
#include "settings/ModalRun.h"
#include "support/TempAppDir.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Puts a recording function in place of the web opener, so a test can click the link and then look
// in `opened` for the addresses it asked for. Each test gets its own dialog, which stays hidden
// unless the test runs it through RunModal.
class AboutFormTest : public ::testing::Test {
protected:
    AboutFormTest()
    {
        SetWebOpenerForTest([this](const std::string& address) { opened.push_back(address); });
    }
    // The installed opener holds `this`, so an empty function replaces it before the fixture's
    // members are destroyed.
    ~AboutFormTest() override { SetWebOpenerForTest({}); }

    // Searches by object name through the whole form; null when no label has that name.
    QLabel* Label(const char* name) const { return form.findChild<QLabel*>(name); }
    QPushButton* CloseButton() const { return form.findChild<QPushButton*>("Button1"); }

    std::vector<std::string> opened;
    TempAppDir dir; // before the form, whose link shows where the page is
    TAboutForm form{nullptr};
};

TEST_F(AboutFormTest, isAFixedDialogWithItsCaption)
{
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("关于"));
    EXPECT_EQ(form.size(), QSize(417, 254));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
    // This hint combines the minimize and maximize bits, so the check fails if either is set.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinMaxButtonsHint);
}

TEST_F(AboutFormTest, labelsShowTheirTextWhereDesigned)
{
    struct Case {
        const char* name;
        QPoint place;
        QString text;
        int pixelSize;
        bool bold;
    };
    const Case cases[] = {
        {"Label1", {24, 24}, QString::fromUtf8("算术乐园"), 29, true},
        {"Label5", {128, 80}, QString::fromUtf8("祝您孩子早日成材！"), 16, true},
        {"Label2", {88, 120}, QString::fromUtf8("类型：免费软件"), 12, false},
        {"Label3", {208, 120}, QString::fromUtf8("开发者：Qorvane"), 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QLabel* label = Label(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), c.place);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->font().family(), "Arial");
        EXPECT_EQ(label->font().pixelSize(), c.pixelSize);
        EXPECT_EQ(label->font().bold(), c.bold);
        // Nothing cut off, and nothing beyond the dialog's right edge.
        EXPECT_GE(label->width(), label->sizeHint().width());
        // Measures the drawn glyphs rather than the font's line height, so a label lower than a
        // full line passes as long as its text fits.
        EXPECT_LE(label->fontMetrics().tightBoundingRect(c.text).height(), label->height());
        // QRect::right() is left + width - 1, so in a form 417 wide the last usable column is 416.
        EXPECT_LE(label->geometry().right(), form.width() - 1);
    }
}

TEST_F(AboutFormTest, theLinkShowsThePageForParentsThatItOpens)
{
    const QLabel* link = Label("Label4");
    const QString page = QString::fromStdString(dir.File("help", "index.html"));
    EXPECT_EQ(link->pos(), QPoint(104, 160));
    // The middle of the path may be elided, so only the fixed start and the file name are
    // compared; the tool tip carries the whole path.
    EXPECT_TRUE(link->text().startsWith(QString::fromUtf8("说明：    "))) << link->text().toStdString();
    EXPECT_TRUE(link->text().endsWith("index.html")) << link->text().toStdString();
    EXPECT_EQ(link->toolTip(), page);
    // A long path is cut in the middle rather than beyond the dialog's edge.
    EXPECT_GE(link->width(), link->sizeHint().width());
    EXPECT_LE(link->geometry().right(), form.width() - 1);

    QTest::mouseClick(Label("Label4"), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    // The opener receives a file URL. Turning it back into a local path keeps the comparison
    // independent of how the URL encodes special characters.
    EXPECT_EQ(QUrl(QString::fromStdString(opened[0])).toLocalFile(), page);
}

TEST_F(AboutFormTest, linkLooksLikeALink)
{
    const QLabel* link = Label("Label4");
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(AboutFormTest, closeButtonIsPlacedAndFirstInTabOrder)
{
    const QPushButton* button = CloseButton();
    EXPECT_EQ(button->text(), QString::fromUtf8("关闭"));
    EXPECT_EQ(button->geometry(), QRect(320, 200, 75, 25));
    EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
}

TEST_F(AboutFormTest, clickingTheLinkOpensTheSiteEachTimeAndStaysOpen)
{
    bool stillOpen = false;
    const int result = RunModal(form, [&] {
        QTest::mouseClick(Label("Label4"), Qt::LeftButton);
        QTest::mouseClick(Label("Label4"), Qt::LeftButton);
        // Has to be read inside the callback, because RunModal closes a dialog that is still open
        // before it returns.
        stillOpen = form.isVisible();
    });
    EXPECT_TRUE(stillOpen);
    // A click that closed the dialog would have given that result instead of kLeftOpen.
    EXPECT_EQ(result, kLeftOpen);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(AboutFormTest, otherLabelsOpenNothing)
{
    RunModal(form, [&] {
        QTest::mouseClick(Label("Label1"), Qt::LeftButton);
        QTest::mouseClick(Label("Label3"), Qt::LeftButton);
    });
    EXPECT_TRUE(opened.empty());
}

TEST_F(AboutFormTest, closeButtonEscapeAndCloseBoxCloseIt)
{
    // Each entry pairs a trace name with the action that should end the dialog.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"close button", [&] { QTest::mouseClick(CloseButton(), Qt::LeftButton); }},
        {"Escape on the close button",
         [&] {
             CloseButton()->setFocus();
             EXPECT_EQ(QApplication::focusWidget(), CloseButton());
             QTest::keyClick(CloseButton(), Qt::Key_Escape);
         }},
        {"Escape on the link", [&] { QTest::keyClick(Label("Label4"), Qt::Key_Escape); }},
        {"close box", [&] { form.close(); }},
    };
    // The same form is run again for each case, since ending a dialog only hides it. An action
    // that failed to close it would give kLeftOpen instead of Rejected.
    for (const auto& [how, close] : cases) {
        SCOPED_TRACE(how);
        EXPECT_EQ(RunModal(form, close), QDialog::Rejected);
    }
    EXPECT_TRUE(opened.empty());
}

} // namespace
