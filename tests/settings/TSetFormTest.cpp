// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TSetForm.h"

#include "platform/ErrorBox.h"
#include "settings/ModalRun.h"
#include "settings/SettingsFiles.h"
#include "settings/SortedListBox.h"
#include "support/TempAppDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

using namespace SettingsFiles;

namespace {

// Builds the expected content of a list file: a CRLF after each line, the last one included. No
// lines give an empty string, which is also what an emptied list is saved as.
std::string FileBytes(const Lines& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// Takes a copy, so the caller's lines keep their order. std::string compares bytes as unsigned
// values, which is the order SortedListBox keeps, and repeated lines stay.
Lines Sorted(Lines lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The switches as the dialog shows them.
struct Shown {
    // True means RadioButton2 is checked, false RadioButton1.
    bool girl;
    bool addition;
    bool subtraction;
    bool hint;
    bool multiStep;
};

// Gives each test a temporary settings folder, a list that collects error messages and a dialog
// that has not been opened yet. A test changes the files, runs the dialog through Open(), acts on
// it in the callback, and then checks the widgets, the modal result, the file bytes or the
// collected errors.
class SetFormTest : public ::testing::Test {
protected:
    SetFormTest()
    {
        SetErrorBoxSinkForTest([this](const std::string& message) { errors.push_back(message); });
        // Runs after `form` has been built, because members are initialised before the constructor
        // body. That works since the dialog reads the files each time it opens, not when it is
        // constructed.
        WriteStandardFiles();
    }

    // The sink holds `this`, so it is replaced before `errors` is destroyed.
    ~SetFormTest() override { SetErrorBoxSinkForTest({}); }

    // Each list file on purpose out of order; every list holds two kinds.
    void WriteStandardFiles()
    {
        dir.WriteLines("Set", kBasic, {"Children=0", "Alg=0,1,", "Hint=1", "MultiStep=1"});
        dir.WriteLines("Set", kAddItem, GbkLines({"3位数+3位数", "2位数+2位数"}));
        dir.WriteLines("Set", kAddSet, GbkLines({"3位数+1位数", "1位数+1位数>10(1硬币)"}));
        dir.WriteLines("Set", kDecItem, GbkLines({"3位数-3位数", "2位数-2位数"}));
        dir.WriteLines("Set", kDecSet, GbkLines({"3位数-1位数", "1位数-1位数"}));
    }

    // A snapshot keyed by file name, so that two states of the folder can be compared with a
    // single ==.
    std::map<std::string, std::string> SettingsBytes() const
    {
        std::map<std::string, std::string> bytes;
        for (const char* file : {kBasic, kAddItem, kAddSet, kDecItem, kDecSet})
            bytes[file] = dir.ReadBytes("Set", file);
        return bytes;
    }

    // Opens the dialog, runs `whileOpen` in it and gives the modal result.
    int Open(const std::function<void()>& whileOpen = [] {}) { return RunModal(*form, whileOpen); }

    SortedListBox* List(const char* name) const { return form->findChild<SortedListBox*>(name); }
    // Finds push, radio, check and arrow buttons alike through their common base class.
    QAbstractButton* Button(const char* name) const { return form->findChild<QAbstractButton*>(name); }
    bool Checked(const char* name) const { return Button(name)->isChecked(); }
    Lines Items(const char* list) const { return List(list)->AllLines(); }

    Shown ShownSwitches() const
    {
        // The values follow the field order of Shown. All fields are bool, so the compiler would
        // not notice if the two orders came apart.
        return {Checked("RadioButton2"), Checked("CheckBox1"), Checked("CheckBox2"), Checked("HintCheck"),
                Checked("MultiStepCheck")};
    }

    void ExpectShown(const Shown& expected) const
    {
        // Compared field by field, so that a failure names the switch that is wrong.
        const Shown shown = ShownSwitches();
        EXPECT_EQ(shown.girl, expected.girl) << "girl";
        EXPECT_NE(Checked("RadioButton1"), shown.girl) << "the radio buttons are one group";
        EXPECT_EQ(shown.addition, expected.addition) << "addition";
        EXPECT_EQ(shown.subtraction, expected.subtraction) << "subtraction";
        EXPECT_EQ(shown.hint, expected.hint) << "hint";
        EXPECT_EQ(shown.multiStep, expected.multiStep) << "step by step";
    }

    void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }

    void ClickItem(const char* list, int row)
    {
        SortedListBox* box = List(list);
        // An item view takes mouse events on its viewport, and visualItemRect() gives viewport
        // coordinates, so the two belong together. The row must exist.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(row)).center());
    }

    void DoubleClickItem(const char* list, int row)
    {
        SortedListBox* box = List(list);
        const QPoint point = box->visualItemRect(box->item(row)).center();
        // As with a real mouse, a single click comes before the double-click and selects the row.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, point);
    }

    std::string Path(const char* file) const { return dir.File("Set", file); }

    // Declared before `form`, as is `errors`: both exist when the dialog is built and are still
    // there when it is destroyed.
    TempAppDir dir;
    std::vector<std::string> errors;
    // Held by pointer so that a test can swap in a new dialog, which starts from the designed
    // values again.
    std::unique_ptr<TSetForm> form = std::make_unique<TSetForm>(nullptr);
};

// --- Opening -------------------------------------------------------------

TEST_F(SetFormTest, openingShowsTheSwitchesOfBasicDat)
{
    struct Case {
        Lines basic;
        Shown shown;
    };
    const Case cases[] = {
        {{"Children=0", "Alg=0,1,", "Hint=1", "MultiStep=1"}, {false, true, true, true, true}},
        {{"Children=1", "Alg=1,", "Hint=0", "MultiStep=1"}, {true, false, true, false, true}},
        // Turning step-by-step off turns hints off with it.
        {{"Children=1", "Alg=0,", "Hint=1", "MultiStep=0"}, {true, true, false, false, false}},
        // A value of 10 holds a "0"; keys are never compared; no entries check nothing.
        {{"Children=10", "Alg=", "x", "MultiStep=1"}, {false, false, false, true, true}},
        // Entries in any order; an engine number without an operation is passed over.
        {{"Children=0", "Alg=1,7,0,", "Hint=1", "MultiStep=1"}, {false, true, true, true, true}},
        // A hand edit without the last comma keeps its last operation.
        {{"Children=0", "Alg=0,1", "Hint=0", "MultiStep=0"}, {false, true, true, false, false}},
    };
    for (const Case& c : cases) {
        // Reads indexes 0 to 3, so each case here needs four lines; shorter files are tried in
        // badBasicDatStopsLoadingWhereTheErrorArises.
        SCOPED_TRACE(c.basic[0] + " " + c.basic[1] + " " + c.basic[2] + " " + c.basic[3]);
        dir.WriteLines("Set", kBasic, c.basic);
        // A new form keeps a switch set by the previous case from passing for one that this case
        // loaded.
        form = std::make_unique<TSetForm>(nullptr);
        EXPECT_EQ(Open(), kLeftOpen);
        // Closing only hides the form, so its switches can still be read afterwards.
        ExpectShown(c.shown);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SetFormTest, openingUnchecksBothOperationsBeforeReadingTheAlgLine)
{
    dir.WriteLines("Set", kBasic, {"Children=0", "Alg=1,", "Hint=1", "MultiStep=1"});
    Open();
    // A new form has addition checked, and "Alg=1," names subtraction alone, so this box can be
    // clear only because opening unchecked it first.
    EXPECT_FALSE(Checked("CheckBox1"));
    EXPECT_TRUE(Checked("CheckBox2"));
}

TEST_F(SetFormTest, openingLoadsTheFourListsInSortedOrder)
{
    Open();
    EXPECT_EQ(Items("ListBox1"), GbkLines({"2位数+2位数", "3位数+3位数"}));
    EXPECT_EQ(Items("ListBox2"), GbkLines({"1位数+1位数>10(1硬币)", "3位数+1位数"}));
    EXPECT_EQ(Items("ListBox3"), GbkLines({"2位数-2位数", "3位数-3位数"}));
    EXPECT_EQ(Items("ListBox4"), GbkLines({"1位数-1位数", "3位数-1位数"}));
    // AllLines() gives the GBK bytes, while the item shows the decoded text.
    EXPECT_EQ(List("ListBox2")->item(0)->text(), QString::fromUtf8("1位数+1位数>10(1硬币)"));
}

TEST_F(SetFormTest, zeroByteChosenListStaysEmptyAndIsWrittenBackEmpty)
{
    dir.WriteBytes("Set", kDecSet, "");
    const int result = Open([&] {
        // No bytes must mean no lines, not one empty line, which would be saved as a bare CRLF.
        EXPECT_EQ(List("ListBox4")->count(), 0);
        Click("Button1");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dir.ReadBytes("Set", kDecSet), "");
    EXPECT_TRUE(errors.empty());
}

// --- Moving kinds ----------------------------------------------------------

struct MoveCase {
    // Moves the selected line from `from` to `to`; a double-click in `from` has to do the same.
    const char* arrow;
    const char* from;
    const char* to;
};

// Odd arrows lead from the offered kinds to the chosen ones, even arrows back. ListBox1 and
// ListBox2 belong to addition, ListBox3 and ListBox4 to subtraction.
const MoveCase kMoves[] = {
    {"SpeedButton1", "ListBox1", "ListBox2"},
    {"SpeedButton2", "ListBox2", "ListBox1"},
    {"SpeedButton3", "ListBox3", "ListBox4"},
    {"SpeedButton4", "ListBox4", "ListBox3"},
};

TEST_F(SetFormTest, arrowOrDoubleClickMovesTheSelectedKindToItsSortedPlace)
{
    for (const MoveCase& move : kMoves) {
        for (const bool byDoubleClick : {false, true}) {
            SCOPED_TRACE(std::string(move.arrow) + (byDoubleClick ? " by double-click" : " by arrow"));
            // Each of the eight rounds opens the dialog anew and so reloads the lists. The round
            // before ended with kLeftOpen and saved nothing, so its move is gone.
            Open([&] {
                const Lines from = Items(move.from);
                const Lines to = Items(move.to);
                const std::string moved = from[0];
                // Guards the test's own data: a move that merely appended the line would otherwise
                // pass. For SpeedButton1, "2位数+2位数" sorts before "3位数+1位数", so it must land ahead
                // of the last line.
                ASSERT_LT(moved, to.back()) << "the kind must not belong at the end";
                if (byDoubleClick) {
                    DoubleClickItem(move.from, 0);
                } else {
                    ClickItem(move.from, 0);
                    Click(move.arrow);
                }
                Lines expectedTo = to;
                expectedTo.push_back(moved);
                EXPECT_EQ(Items(move.to), Sorted(expectedTo));
                // Row 0 was taken, so the rest must remain in its old order.
                EXPECT_EQ(Items(move.from), Lines(from.begin() + 1, from.end()));
                // Nothing is selected after the move, so a second click moves nothing.
                Click(move.arrow);
                EXPECT_EQ(Items(move.to).size(), to.size() + 1);
            });
        }
    }
}

TEST_F(SetFormTest, arrowWithNothingSelectedChangesNothing)
{
    Open([&] {
        const Lines before[] = {Items("ListBox1"), Items("ListBox2"), Items("ListBox3"), Items("ListBox4")};
        for (const MoveCase& move : kMoves)
            Click(move.arrow);
        // Compares content rather than counts, so a line exchanged for another would also be
        // noticed.
        EXPECT_EQ(Items("ListBox1"), before[0]);
        EXPECT_EQ(Items("ListBox2"), before[1]);
        EXPECT_EQ(Items("ListBox3"), before[2]);
        EXPECT_EQ(Items("ListBox4"), before[3]);
    });
}

TEST_F(SetFormTest, lastChosenKindCannotBeMovedBack)
{
    struct Case {
        const char* arrow;
        const char* chosen;
        const char* offer;
    };
    const Case cases[] = {{"SpeedButton2", "ListBox2", "ListBox1"}, {"SpeedButton4", "ListBox4", "ListBox3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrow);
        Open([&] {
            // With two, either may go back; the one left stays, by arrow or double-click.
            ClickItem(c.chosen, 1);
            Click(c.arrow);
            ASSERT_EQ(Items(c.chosen).size(), 1u);
            // Taken after the first, permitted move, so it already includes the kind that went
            // back: three lines, which the refused moves must leave alone.
            const Lines offer = Items(c.offer);
            ClickItem(c.chosen, 0);
            Click(c.arrow);
            DoubleClickItem(c.chosen, 0);
            EXPECT_EQ(Items(c.chosen).size(), 1u);
            EXPECT_EQ(Items(c.offer), offer);
        });
    }
}

TEST_F(SetFormTest, movedKindIsWrittenByteForByte)
{
    // Bytes that are no valid GBK text move and are saved unchanged all the same.
    const std::string odd = Gbk("2位数+1位数") + std::string("\x81", 1);
    // The file holds this one line, so moving it empties the offered list. That is allowed; only
    // the chosen list has to keep its last kind.
    dir.WriteLines("Set", kAddItem, {odd});
    Open([&] {
        ClickItem("ListBox1", 0);
        Click("SpeedButton1");
        Click("Button1");
    });
    EXPECT_EQ(dir.ReadBytes("Set", kAddItem), "");
    // `odd` starts with "2" and so belongs between the two kinds already chosen; Sorted() puts it
    // there.
    EXPECT_EQ(dir.ReadBytes("Set", kAddSet),
              FileBytes(Sorted({Gbk("1位数+1位数>10(1硬币)"), Gbk("3位数+1位数"), odd})));
}

// --- Switches --------------------------------------------------------------

TEST_F(SetFormTest, uncheckingStepByStepUnchecksHintsAndCheckingItLeavesThemOff)
{
    Open([&] {
        Click("MultiStepCheck");
        EXPECT_FALSE(Checked("MultiStepCheck"));
        EXPECT_FALSE(Checked("HintCheck"));
        // Hints were on when the dialog opened, yet checking step-by-step again does not bring
        // them back; they need a click of their own.
        Click("MultiStepCheck");
        EXPECT_TRUE(Checked("MultiStepCheck"));
        EXPECT_FALSE(Checked("HintCheck"));
        Click("HintCheck");
        EXPECT_TRUE(Checked("HintCheck"));
    });
}

TEST_F(SetFormTest, radioButtonsAreOneGroup)
{
    Open([&] {
        Click("RadioButton2");
        EXPECT_FALSE(Checked("RadioButton1"));
        Click("RadioButton1");
        EXPECT_FALSE(Checked("RadioButton2"));
    });
}

// --- OK --------------------------------------------------------------------

TEST_F(SetFormTest, okWritesTheExactBytesOfTheFiveFiles)
{
    const int result = Open([&] {
        ClickItem("ListBox1", 0); // 2位数+2位数
        Click("SpeedButton1");
        Click("RadioButton2");
        Click("CheckBox1");
        Click("CheckBox2");
        // Switching step-by-step off also clears the hints, so the next click on HintCheck turns
        // them on again. In the opposite order both would end up off.
        Click("MultiStepCheck");
        Click("HintCheck"); // hints on, step-by-step off
        Click("Button1");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dir.ReadBytes("Set", kAddItem), FileBytes(GbkLines({"3位数+3位数"})));
    EXPECT_EQ(dir.ReadBytes("Set", kAddSet),
              FileBytes(GbkLines({"1位数+1位数>10(1硬币)", "2位数+2位数", "3位数+1位数"})));
    EXPECT_EQ(dir.ReadBytes("Set", kDecItem), FileBytes(GbkLines({"2位数-2位数", "3位数-3位数"})));
    EXPECT_EQ(dir.ReadBytes("Set", kDecSet), FileBytes(GbkLines({"1位数-1位数", "3位数-1位数"})));
    // Two values differ from what the switches show. With neither operation checked, addition is
    // written as "0,"; with step-by-step off, Hint is written as 0 although its box is checked.
    EXPECT_EQ(dir.ReadBytes("Set", kBasic), "Children=1\r\nAlg=0,\r\nHint=0\r\nMultiStep=0\r\n");
    EXPECT_TRUE(errors.empty());

    // Read back: addition alone, hints off.
    Open();
    ExpectShown({true, true, false, false, false});
}

TEST_F(SetFormTest, okWritesBasicDatFromTheSwitches)
{
    struct Case {
        Shown shown;
        const char* basic;
    };
    const Case cases[] = {
        {{false, true, true, true, true}, "Children=0\r\nAlg=0,1,\r\nHint=1\r\nMultiStep=1\r\n"},
        {{true, false, true, true, true}, "Children=1\r\nAlg=1,\r\nHint=1\r\nMultiStep=1\r\n"},
        {{false, true, false, false, true}, "Children=0\r\nAlg=0,\r\nHint=0\r\nMultiStep=1\r\n"},
        {{false, false, false, true, false}, "Children=0\r\nAlg=0,\r\nHint=0\r\nMultiStep=0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basic);
        const int result = Open([&] {
            // The switches are all set explicitly, because each case opens with what the previous
            // one saved.
            Button(c.shown.girl ? "RadioButton2" : "RadioButton1")->setChecked(true);
            Button("CheckBox1")->setChecked(c.shown.addition);
            Button("CheckBox2")->setChecked(c.shown.subtraction);
            // Must come before HintCheck: unchecking step-by-step clears the hints, and the last
            // case needs hints on while step-by-step is off.
            Button("MultiStepCheck")->setChecked(c.shown.multiStep);
            Button("HintCheck")->setChecked(c.shown.hint);
            Click("Button1");
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(dir.ReadBytes("Set", kBasic), c.basic);
    }
}

// --- Cancel, Escape, Enter -----------------------------------------------------

TEST_F(SetFormTest, cancelEscapeAndTheCloseBoxWriteNothing)
{
    struct Case {
        const char* how;
        std::function<void()> close;
    };
    const auto escapeIn = [this](const char* name) {
        auto* control = form->findChild<QWidget*>(name);
        control->setFocus();
        // Makes sure the control really took the focus, so that the trace name describes what was
        // tested.
        EXPECT_EQ(QApplication::focusWidget(), control);
        QTest::keyClick(control, Qt::Key_Escape);
    };
    const Case cases[] = {
        {"Cancel", [&] { Click("Button2"); }},
        {"Escape on OK", [&] { escapeIn("Button1"); }},
        {"Escape in a list", [&] { escapeIn("ListBox3"); }},
        {"Escape on a check box", [&] { escapeIn("MultiStepCheck"); }},
        {"close box", [&] { form->close(); }},
    };
    const auto before = SettingsBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const int result = Open([&] {
            // Changes two lists and two switches before closing, so that a save by mistake would
            // show up in the file bytes.
            ClickItem("ListBox1", 0);
            Click("SpeedButton1");
            Click("RadioButton2");
            Click("CheckBox2");
            c.close();
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(SettingsBytes(), before);
        // The next opening shows what the files hold, not the lost move.
        Open();
        EXPECT_EQ(Items("ListBox1"), GbkLines({"2位数+2位数", "3位数+3位数"}));
        ExpectShown({false, true, true, true, true});
    }
}

TEST_F(SetFormTest, enterPressesOnlyTheFocusedButton)
{
    const auto enterIn = [this](const char* name) {
        auto* control = form->findChild<QWidget*>(name);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
    };
    const auto before = SettingsBytes();
    // Enter in a list presses neither button, so the dialog is still open when the callback ends.
    EXPECT_EQ(Open([&] { enterIn("ListBox1"); }), kLeftOpen);
    EXPECT_EQ(Open([&] { enterIn("Button2"); }), QDialog::Rejected);
    EXPECT_EQ(SettingsBytes(), before);
    // Has to come last: OK saves the lists in sorted order, and the standard files are unsorted on
    // purpose, so the comparison with `before` would no longer hold.
    EXPECT_EQ(Open([&] { enterIn("Button1"); }), QDialog::Accepted);
}

// --- Failures ---------------------------------------------------------------

TEST_F(SetFormTest, missingBasicDatShowsTheErrorAndOpensWithTheDesignedValues)
{
    QFile::remove(QString::fromStdString(Path(kBasic)));
    bool opened = false;
    // Read while the dialog runs, since RunModal closes it before returning.
    Open([&] { opened = form->isVisible(); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot open file " + Path(kBasic) + "."});
    // Only the first step, unchecking both operations, took effect.
    ExpectShown({false, false, false, true, true});
    // The six catalogue lines come from construction. The error ended loading before any list file
    // was read, so they were not replaced.
    EXPECT_EQ(Items("ListBox1").size(), 6u);
    EXPECT_EQ(Items("ListBox3").size(), 6u);
    EXPECT_TRUE(Items("ListBox2").empty());
}

TEST_F(SetFormTest, badBasicDatStopsLoadingWhereTheErrorArises)
{
    struct Case {
        Lines basic;
        std::string error;
        Shown shown;
    };
    // What precedes the error takes effect and the rest keeps its designed value. With
    // "Alg=0,x,1," addition is checked, "x" stops loading, subtraction stays off and "Hint=0" is
    // never applied. The empty file fails at its first line, after both operations have been
    // unchecked.
    const Case cases[] = {
        {{"Children=1", "Alg=1,"}, "List index out of bounds (2)", {true, false, true, true, true}},
        {{"Children=1", "Alg=1,", "Hint=0"}, "List index out of bounds (3)", {true, false, true, false, true}},
        {{"Children=1", "Alg=0,x,1,", "Hint=0", "MultiStep=0"}, "'x' is not a valid integer value.",
         {true, true, false, true, true}},
        // An entry in Chinese is named in the message as it reads.
        {{"Children=1", Gbk("Alg=0,加,1,"), "Hint=0", "MultiStep=0"}, "'加' is not a valid integer value.",
         {true, true, false, true, true}},
        {{"Children=0", "Alg=0,x", "Hint=0", "MultiStep=0"}, "'x' is not a valid integer value.",
         {false, true, false, true, true}},
        {{}, "List index out of bounds (0)", {false, false, false, true, true}},
    };
    // The error box adds a full stop only after a character that sorts after
    // it, so a message ending in ")" keeps its end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        errors.clear();
        dir.WriteLines("Set", kBasic, c.basic);
        // Needed because loading stops midway: the switches it does not reach must show the
        // designed values, not those of the previous case.
        form = std::make_unique<TSetForm>(nullptr);
        EXPECT_EQ(Open(), kLeftOpen);
        EXPECT_EQ(errors, std::vector<std::string>{c.error});
        ExpectShown(c.shown);
        EXPECT_EQ(Items("ListBox1").size(), 6u) << "the lists are not loaded";
    }
}

TEST_F(SetFormTest, missingListFileLeavesThatListAndTheLaterOnesAsTheyWere)
{
    // The first opening fills the lists from the standard files, which gives the second one
    // something to leave in place.
    Open();
    dir.WriteLines("Set", kAddItem, GbkLines({"3位数+2位数"}));
    // Changed so that loading past the missing file would be noticed: ListBox4 would then show
    // this line instead of its two old ones.
    dir.WriteLines("Set", kDecSet, GbkLines({"3位数-3位数"}));
    QFile::remove(QString::fromStdString(Path(kDecItem)));
    Open();
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot open file " + Path(kDecItem) + "."});
    // This file is read before the missing one, so its new content does arrive.
    EXPECT_EQ(Items("ListBox1"), GbkLines({"3位数+2位数"}));
    EXPECT_EQ(Items("ListBox3"), GbkLines({"2位数-2位数", "3位数-3位数"}));
    EXPECT_EQ(Items("ListBox4"), GbkLines({"1位数-1位数", "3位数-1位数"}));
}

TEST_F(SetFormTest, saveErrorKeepsTheEarlierFilesWrittenAndStillClosesWithOk)
{
    // In the order the dialog saves them; the check at the end of the loop relies on it.
    const char* const files[] = {kAddItem, kAddSet, kDecItem, kDecSet, kBasic};
    for (size_t failing = 0; failing < std::size(files); ++failing) {
        SCOPED_TRACE(files[failing]);
        errors.clear();
        // Undoes what the previous round saved, so that each round starts from the same bytes.
        WriteStandardFiles();
        const auto before = SettingsBytes();
        const QString readOnly = QString::fromStdString(Path(files[failing]));
        // A file without write permission makes the save fail at exactly this point.
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadUser);

        // Touches all five files: each move changes both lists of its pair, and the radio button
        // changes the basic file. A file that was saved therefore always differs from `before`.
        const int result = Open([&] {
            ClickItem("ListBox1", 0);
            Click("SpeedButton1");
            ClickItem("ListBox3", 0);
            Click("SpeedButton3");
            Click("RadioButton2");
            Click("Button1");
        });

        EXPECT_EQ(result, QDialog::Accepted);
        // A single message, because saving stops at the first file that fails.
        EXPECT_EQ(errors, std::vector<std::string>{"Cannot create file " + Path(files[failing]) + "."});
        const auto after = SettingsBytes();
        // Files ahead of the failing one must have changed, that one and the later ones must not.
        // With `failing` at 2, kAddItem and kAddSet are new while kDecItem, kDecSet and kBasic
        // keep their old bytes.
        for (size_t i = 0; i < std::size(files); ++i)
            EXPECT_EQ(after.at(files[i]) != before.at(files[i]), i < failing) << files[i];
        // Gives write permission back, which the next round needs to restore the standard files.
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

} // namespace
