// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TSetForm.h"

#include "platform/Gbk.h"
#include "settings/SortedListBox.h"
#include "support/TempAppDir.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// One row per control, looked up by object name, so the order of the rows does not matter. The
// tests compare the live widgets of a newly built, never opened form with these rows.
struct ControlCase {
    const char* name;
    const char* parent;
    const char* kind;
    // Relative to the parent: ListBox1 at (16, 40) inside GroupBox1 at (24, 16) starts at (40, 56)
    // in the form. The width is a lower bound for controls with a caption, except push buttons,
    // whose size must match exactly.
    QRect designed;
    const char* caption;
};

const ControlCase kControls[] = {
    {"GroupBox1", "SetForm", "QGroupBox", {24, 16, 385, 209}, "加法设置"},
    {"Label1", "GroupBox1", "QLabel", {16, 24, 24, 15}, "选项"},
    {"Label2", "GroupBox1", "QLabel", {216, 24, 24, 15}, "设置"},
    {"ListBox1", "GroupBox1", "SortedListBox", {16, 40, 153, 145}, ""},
    {"SpeedButton1", "GroupBox1", "QToolButton", {184, 80, 23, 22}, ""},
    {"SpeedButton2", "GroupBox1", "QToolButton", {184, 120, 23, 22}, ""},
    {"ListBox2", "GroupBox1", "SortedListBox", {216, 40, 153, 145}, ""},
    {"GroupBox2", "SetForm", "QGroupBox", {24, 232, 385, 209}, "减法设置"},
    {"Label4", "GroupBox2", "QLabel", {16, 24, 24, 15}, "选项"},
    {"Label5", "GroupBox2", "QLabel", {216, 24, 24, 15}, "设置"},
    {"ListBox3", "GroupBox2", "SortedListBox", {16, 40, 153, 145}, ""},
    {"SpeedButton3", "GroupBox2", "QToolButton", {184, 80, 23, 22}, ""},
    {"SpeedButton4", "GroupBox2", "QToolButton", {184, 120, 23, 22}, ""},
    {"ListBox4", "GroupBox2", "SortedListBox", {216, 40, 153, 145}, ""},
    {"Label3", "SetForm", "QLabel", {24, 464, 48, 15}, "小朋友是"},
    {"RadioButton1", "SetForm", "QRadioButton", {104, 464, 57, 17}, "男孩"},
    {"RadioButton2", "SetForm", "QRadioButton", {176, 464, 49, 17}, "女孩"},
    {"HintCheck", "SetForm", "QCheckBox", {248, 464, 161, 17}, "进行提示 (答对硬币再加1)"},
    {"Label6", "SetForm", "QLabel", {24, 488, 72, 15}, "选择的算术："},
    {"CheckBox1", "SetForm", "QCheckBox", {104, 488, 57, 17}, "加法"},
    {"CheckBox2", "SetForm", "QCheckBox", {176, 488, 57, 17}, "减法"},
    {"MultiStepCheck", "SetForm", "QCheckBox", {248, 488, 161, 17}, "分步做题 (答对硬币再加1)"},
    {"Button1", "SetForm", "QPushButton", {104, 520, 75, 25}, "确定"},
    {"Button2", "SetForm", "QPushButton", {248, 520, 75, 25}, "取消"},
};

// Reads the visible text whichever property holds it: text() for labels and buttons, title() for
// group boxes.
QString Caption(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    // The common base class covers push buttons, radio buttons, check boxes and the arrow tool
    // buttons in one cast.
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    // Lists end up here. Qt treats a null string as equal to an empty one, so this matches the ""
    // in their rows.
    return {};
}

// Returns the stored GBK bytes, to be compared with GbkLines. The name must exist, as the result
// of findChild is used directly.
Lines ListLines(const TSetForm& form, const char* name)
{
    return form.findChild<SortedListBox*>(name)->AllLines();
}

} // namespace

TEST(TSetFormLayout, formIsAFixedDialogWithItsCaptionAndFont)
{
    TSetForm form(nullptr);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("设置"));
    EXPECT_EQ(form.size(), QSize(434, 561));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.font().family(), "Arial");
    EXPECT_EQ(form.font().pixelSize(), 12);
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
}

TEST(TSetFormLayout, everyControlHasItsNameParentPlaceAndCaption)
{
    TSetForm form(nullptr);
    for (const ControlCase& control : kControls) {
        SCOPED_TRACE(control.name);
        const auto* widget = form.findChild<QWidget*>(control.name);
        ASSERT_NE(widget, nullptr);
        // inherits() compares class names along the meta-object chain, so a subclass passes too.
        // SortedListBox can match only while it declares Q_OBJECT.
        EXPECT_TRUE(widget->inherits(control.kind)) << widget->metaObject()->className();
        // For controls placed directly on the dialog this also requires the form itself to be
        // named "SetForm".
        EXPECT_EQ(widget->parentWidget()->objectName(), control.parent);
        EXPECT_EQ(widget->pos(), control.designed.topLeft());
        // A caption may widen its control so that nothing is cut off, never narrow it.
        EXPECT_GE(widget->width(), control.designed.width());
        EXPECT_EQ(widget->height(), control.designed.height());
        EXPECT_EQ(Caption(widget), QString::fromUtf8(control.caption));
        if (qobject_cast<const QPushButton*>(widget)) {
            EXPECT_EQ(widget->size(), control.designed.size());
            // Leaves more than 16 pixels for the frame and padding: in a button 75 wide the
            // caption must measure less than 59.
            EXPECT_LT(widget->fontMetrics().horizontalAdvance(Caption(widget)), widget->width() - 16);
        } else if (!Caption(widget).isEmpty()) {
            EXPECT_GE(widget->width(), widget->sizeHint().width());
            // Compares the height of the glyphs, not of the font's line, since the designed
            // heights are fixed at values such as 15.
            EXPECT_LE(widget->fontMetrics().tightBoundingRect(Caption(widget)).height(), widget->height());
        }
    }
}

// These controls have no caption, so the general test only sets a lower bound for their width;
// here the size must match exactly.
TEST(TSetFormLayout, listsAndArrowButtonsKeepTheirDesignedSize)
{
    TSetForm form(nullptr);
    for (const ControlCase& control : kControls) {
        const QString kind = control.kind;
        if (kind == "SortedListBox" || kind == "QToolButton")
            EXPECT_EQ(form.findChild<QWidget*>(control.name)->size(), control.designed.size()) << control.name;
    }
}

TEST(TSetFormLayout, arrowButtonsShowTheirPicturesAndTakeNoFocus)
{
    TSetForm form(nullptr);
    for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4"}) {
        const auto* button = form.findChild<QAbstractButton*>(name);
        EXPECT_FALSE(button->icon().isNull()) << name;
        // Without a focus policy, a click on an arrow leaves the keyboard focus where it was.
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << name;
    }
}

TEST(TSetFormLayout, tabOrderFollowsTheDesign)
{
    TSetForm form(nullptr);
    QStringList order;
    QWidget* first = form.findChild<QWidget*>("ListBox1");
    QWidget* next = first;
    // The focus chain is a ring, so the walk ends when it is back at ListBox1. The test comes
    // after the body because `next` equals `first` at the start.
    do {
        // The ring also contains widgets that Tab passes over, such as the arrow buttons; only
        // those that accept Tab count towards the order.
        if (next->focusPolicy() & Qt::TabFocus)
            order << next->objectName();
        next = next->nextInFocusChain();
    } while (next != first);
    EXPECT_EQ(order, QStringList({"ListBox1", "ListBox2", "Button1", "Button2", "RadioButton1", "RadioButton2",
                                  "ListBox3", "ListBox4", "CheckBox1", "CheckBox2", "HintCheck", "MultiStepCheck"}));
}

TEST(TSetFormLayout, startsWithTheCataloguesAndTheDesignedChoices)
{
    TSetForm form(nullptr);
    // The form has not been opened, so this is the content given at construction: the full
    // catalogue on the offered side and nothing on the chosen side. Opening the dialog replaces
    // these lists with those from the settings files.
    EXPECT_EQ(ListLines(form, "ListBox1"), GbkLines({"1位数+1位数>10(1硬币)", "2位数+1位数", "2位数+2位数",
                                                     "3位数+1位数", "3位数+2位数", "3位数+3位数"}));
    EXPECT_EQ(ListLines(form, "ListBox3"), GbkLines({"1位数-1位数", "2位数-1位数", "2位数-2位数", "3位数-1位数",
                                                     "3位数-2位数", "3位数-3位数"}));
    EXPECT_TRUE(ListLines(form, "ListBox2").empty());
    EXPECT_TRUE(ListLines(form, "ListBox4").empty());
    EXPECT_TRUE(form.findChild<QRadioButton*>("RadioButton1")->isChecked());
    EXPECT_FALSE(form.findChild<QRadioButton*>("RadioButton2")->isChecked());
    EXPECT_TRUE(form.findChild<QCheckBox*>("CheckBox1")->isChecked());
    EXPECT_FALSE(form.findChild<QCheckBox*>("CheckBox2")->isChecked());
    EXPECT_TRUE(form.findChild<QCheckBox*>("HintCheck")->isChecked());
    EXPECT_TRUE(form.findChild<QCheckBox*>("MultiStepCheck")->isChecked());
}

// Qt turns autoDefault on for push buttons inside a dialog, and Enter in a list or check box would
// then press one of them. Both properties must be off for Enter to act on nothing but a focused
// button.
TEST(TSetFormLayout, neitherPushButtonIsADefaultButton)
{
    TSetForm form(nullptr);
    for (const char* name : {"Button1", "Button2"}) {
        const auto* button = form.findChild<QPushButton*>(name);
        EXPECT_FALSE(button->autoDefault()) << name;
        EXPECT_FALSE(button->isDefault()) << name;
    }
}
