// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TSetForm.h"

#include "platform/ErrorBox.h"
#include "platform/Gbk.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "settings/SettingsFiles.h"
#include "settings/SortedListBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <tuple>

using namespace SettingsFiles;

namespace {

// Builds the settings dialog in code and carries the settings between its controls and the files
// in Set/. The constructor creates the controls before it links their tab order and signals. At
// each opening FormShow loads Basic.dat and the four lists of kinds. The arrows and double clicks
// then move kinds between an offered and a chosen list in memory only, and nothing reaches the
// disk until OK runs Button1Click.
constexpr int kItemHeight = 15;

// The problem kinds the lists on offer hold until the first opening loads
// the settings files.
constexpr const char* kAdditionCatalogue[] = {
    "1位数+1位数>10(1硬币)", "2位数+1位数", "2位数+2位数", "3位数+1位数", "3位数+2位数", "3位数+3位数",
};
constexpr const char* kSubtractionCatalogue[] = {
    "1位数-1位数", "2位数-1位数", "2位数-2位数", "3位数-1位数", "3位数-2位数", "3位数-3位数",
};

// The caption must already be set when this is called, because PlaceFitting widens the control by
// its size hint: for a designed width of 48, a hint of 60 gives 60 and a hint of 40 keeps 48.
template <typename Control>
Control* Placed(Control* control, const char* name, const QRect& designed)
{
    control->setObjectName(name);
    DialogForm::PlaceFitting(control, designed);
    return control;
}

QLabel* NewLabel(QWidget* parent, const char* name, const char* caption, const QRect& designed)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return Placed(label, name, designed);
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const char* caption, bool checked, const QRect& designed)
{
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setChecked(checked);
    return Placed(box, name, designed);
}

QRadioButton* NewRadioButton(QWidget* parent, const char* name, const char* caption, bool checked,
                             const QRect& designed)
{
    auto* button = new QRadioButton(QString::fromUtf8(caption), parent);
    button->setChecked(checked);
    return Placed(button, name, designed);
}

QPushButton* NewPushButton(QWidget* parent, const char* name, const char* caption, const QRect& designed)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    // Neither button is a default button: Enter in a list presses nothing.
    button->setAutoDefault(false);
    // The style asks for a wider button than the designed one; the caption
    // fits as designed.
    button->setObjectName(name);
    button->setGeometry(designed);
    return button;
}

// Arrow buttons never take the focus, like the toolbar buttons they are.
QToolButton* NewArrowButton(QWidget* parent, const char* name, const char* picture, const QRect& designed)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(16, 16));
    button->setFocusPolicy(Qt::NoFocus);
    button->setObjectName(name);
    button->setGeometry(designed);
    return button;
}

SortedListBox* NewListBox(QWidget* parent, const char* name, const QRect& designed)
{
    auto* list = new SortedListBox(parent, kItemHeight);
    list->setObjectName(name);
    list->setGeometry(designed);
    return list;
}

QGroupBox* NewGroupBox(QWidget* parent, const char* name, const char* caption, const QRect& designed)
{
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(name);
    group->setGeometry(designed);
    return group;
}

// The literals are UTF-8, but a list box holds and sorts GBK bytes like those in the files, so
// each kind is converted first. N comes from the array itself.
template <size_t N>
Lines CatalogueLines(const char* const (&catalogue)[N])
{
    Lines lines;
    for (const char* kind : catalogue)
        lines.push_back(ToGbk(QString::fromUtf8(kind)));
    return lines;
}

// The names of one operation's group: the box, its two labels, the list on
// offer, the arrows right and left, and the chosen list.
struct KindGroupNames {
    // Callers fill these fields by position, and as all are const char*, a swapped pair would
    // still compile.
    const char* box;
    const char* caption;
    const char* offeredLabel;
    const char* chosenLabel;
    const char* offered;
    const char* toChosen;
    const char* toOffered;
    const char* chosen;
};

// One operation's group at `top`: the same layout for addition and subtraction.
std::tuple<QGroupBox*, QLabel*, QLabel*, SortedListBox*, QToolButton*, QToolButton*, SortedListBox*>
NewKindGroup(QWidget* form, const KindGroupNames& names, int top)
{
    QGroupBox* box = NewGroupBox(form, names.box, names.caption, {24, top, 385, 209});
    // The callers unpack this tuple by position with std::tie. The two labels, lists and arrows
    // share their types, so a changed order would compile and bind the wrong controls.
    return {box,
            NewLabel(box, names.offeredLabel, "选项", {16, 24, 24, 15}),
            NewLabel(box, names.chosenLabel, "设置", {216, 24, 24, 15}),
            NewListBox(box, names.offered, {16, 40, 153, 145}),
            NewArrowButton(box, names.toChosen, ":/ui/arrow_right.svg", {184, 80, 23, 22}),
            NewArrowButton(box, names.toOffered, ":/ui/arrow_left.svg", {184, 120, 23, 22}),
            NewListBox(box, names.chosen, {216, 40, 153, 145})};
}

// Moves the selected kind of `from` to its sorted place in `to`. A list
// that must never be left empty keeps its last kind.
void MoveKind(SortedListBox* from, SortedListBox* to, bool keepLast)
{
    // This check comes before TakeSelected, which already removes the item. An empty list passes
    // it and then has nothing to take.
    if (keepLast && from->count() == 1)
        return;
    if (std::optional<std::string> line = from->TakeSelected())
        to->AddLine(*line);
}

} // namespace

TSetForm::TSetForm(QWidget* parent) : DialogForm(parent, QString::fromUtf8("设置"), 434, 561)
{
    setObjectName("SetForm");
    CreateAdditionGroup();
    CreateSubtractionGroup();
    CreateChoices();
    CreateButtons();
    // This and BindHandlers use the control pointers, so they run after the four Create calls. As
    // the handlers are bound last, the states set during creation run none of them.
    SetTabOrder();
    BindHandlers();
}

void TSetForm::CreateAdditionGroup()
{
    std::tie(GroupBox1, Label1, Label2, ListBox1, SpeedButton1, SpeedButton2, ListBox2) =
        NewKindGroup(this, {"GroupBox1", "加法设置", "Label1", "Label2", "ListBox1", "SpeedButton1", "SpeedButton2",
                            "ListBox2"},
                     16);
    ListBox1->SetLines(CatalogueLines(kAdditionCatalogue));
}

void TSetForm::CreateSubtractionGroup()
{
    std::tie(GroupBox2, Label4, Label5, ListBox3, SpeedButton3, SpeedButton4, ListBox4) =
        NewKindGroup(this, {"GroupBox2", "减法设置", "Label4", "Label5", "ListBox3", "SpeedButton3", "SpeedButton4",
                            "ListBox4"},
                     232);
    ListBox3->SetLines(CatalogueLines(kSubtractionCatalogue));
}

void TSetForm::CreateChoices()
{
    Label3 = NewLabel(this, "Label3", "小朋友是", {24, 464, 48, 15});
    // Both radio buttons have the form as parent, which makes them one group.
    RadioButton1 = NewRadioButton(this, "RadioButton1", "男孩", true, {104, 464, 57, 17});
    RadioButton2 = NewRadioButton(this, "RadioButton2", "女孩", false, {176, 464, 49, 17});
    HintCheck = NewCheckBox(this, "HintCheck", "进行提示 (答对硬币再加1)", true, {248, 464, 161, 17});
    Label6 = NewLabel(this, "Label6", "选择的算术：", {24, 488, 72, 15});
    CheckBox1 = NewCheckBox(this, "CheckBox1", "加法", true, {104, 488, 57, 17});
    CheckBox2 = NewCheckBox(this, "CheckBox2", "减法", false, {176, 488, 57, 17});
    MultiStepCheck = NewCheckBox(this, "MultiStepCheck", "分步做题 (答对硬币再加1)", true, {248, 488, 161, 17});
}

void TSetForm::CreateButtons()
{
    Button1 = NewPushButton(this, "Button1", "确定", {104, 520, 75, 25});
    Button2 = NewPushButton(this, "Button2", "取消", {248, 520, 75, 25});
}

void TSetForm::SetTabOrder()
{
    QWidget* const order[] = {
        ListBox1, ListBox2, Button1, Button2, RadioButton1, RadioButton2,
        ListBox3, ListBox4, CheckBox1, CheckBox2, HintCheck, MultiStepCheck,
    };
    // Each call puts one control right after its predecessor, so the pairs are linked from front
    // to back: ListBox1 to ListBox2, then ListBox2 to Button1.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TSetForm::BindHandlers()
{
    // The connected lambda takes no arguments, so Qt drops the double-clicked item or the new
    // check state, and the handlers ask the controls instead.
    const auto bind = [this](auto* sender, auto signal, void (TSetForm::*handler)()) {
        connect(sender, signal, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    bind(SpeedButton1, &QToolButton::clicked, &TSetForm::SpeedButton1Click);
    bind(SpeedButton2, &QToolButton::clicked, &TSetForm::SpeedButton2Click);
    bind(SpeedButton3, &QToolButton::clicked, &TSetForm::SpeedButton3Click);
    bind(SpeedButton4, &QToolButton::clicked, &TSetForm::SpeedButton4Click);
    // The first press of a double click selects the row, so the arrow's handler finds it as the
    // selected item, and the keep-last rule holds for both ways of moving a kind.
    bind(ListBox1, &QListWidget::itemDoubleClicked, &TSetForm::SpeedButton1Click);
    bind(ListBox2, &QListWidget::itemDoubleClicked, &TSetForm::SpeedButton2Click);
    bind(ListBox3, &QListWidget::itemDoubleClicked, &TSetForm::SpeedButton3Click);
    bind(ListBox4, &QListWidget::itemDoubleClicked, &TSetForm::SpeedButton4Click);
    // toggled, not clicked: a change made by the code runs the handler too.
    bind(MultiStepCheck, &QCheckBox::toggled, &TSetForm::MultiStepCheckClick);

    connect(Button1, &QPushButton::clicked, this, [this] {
        // The result is OK before saving starts, so a failed save still
        // makes the main window reload what the files now hold.
        setResult(QDialog::Accepted);
        Guarded([this] { Button1Click(); });
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TSetForm::FormShow()
{
    LoadSettings([](const char* file) { return LoadLines(SetPath(file)); });
}

// Basic.dat comes first, so an error in it leaves all four lists as they were. Each list file is
// read before SetLines clears its list, so an error there leaves that list and the ones after it
// unchanged.
void TSetForm::LoadSettings(const SettingsReader& readFile)
{
    // LoadBasicLines only ticks these two boxes, so without this a tick from an earlier opening
    // would survive a file that no longer names that operation.
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    LoadBasicLines(readFile(kBasic));
    ListBox1->SetLines(readFile(kAddItem));
    ListBox2->SetLines(readFile(kAddSet));
    ListBox3->SetLines(readFile(kDecItem));
    ListBox4->SetLines(readFile(kDecSet));
}

void TSetForm::LoadBasicFile()
{
    LoadBasicLines(LoadLines(SetPath(kBasic)));
}

void TSetForm::LoadBasicLines(const Lines& lines)
{
    if (SwitchOn(LineAt(lines, kChildrenLine)))
        RadioButton2->setChecked(true);
    else
        RadioButton1->setChecked(true);
    // "Alg=0,1," ticks both boxes. An entry that is no number ends the loading here, with the hint
    // and step boxes still as they were, whereas ReadGameSwitches reads the same entries
    // leniently.
    for (const std::string& entry : AlgEntries(LineAt(lines, kAlgLine))) {
        // Engine numbers other than 0 and 1 name no operation and are passed over.
        // The entry is GBK; a bad one is named in the error message as UTF-8.
        switch (StrictInt(FromGbk(entry).toStdString(), NumberBase::Decimal)) {
        case 0: CheckBox1->setChecked(true); break;
        case 1: CheckBox2->setChecked(true); break;
        default: break;
        }
    }
    // The hint goes first: with Hint=1 and MultiStep=0, unticking a ticked step box runs
    // MultiStepCheckClick, which clears the hint. In the other order the hint would be ticked
    // again.
    HintCheck->setChecked(SwitchOn(LineAt(lines, kHintLine)));
    MultiStepCheck->setChecked(SwitchOn(LineAt(lines, kMultiStepLine)));
}

void TSetForm::SpeedButton1Click()
{
    MoveKind(ListBox1, ListBox2, false);
}

// The last chosen kind stays where it is, so moving kinds back can't empty the chosen additions.
void TSetForm::SpeedButton2Click()
{
    MoveKind(ListBox2, ListBox1, true);
}

void TSetForm::SpeedButton3Click()
{
    MoveKind(ListBox3, ListBox4, false);
}

void TSetForm::SpeedButton4Click()
{
    MoveKind(ListBox4, ListBox3, true);
}

// Ticking the step box again doesn't bring the hint back. The hint can still be ticked while steps
// are off, and BasicLines then writes "Hint=0".
void TSetForm::MultiStepCheckClick()
{
    if (!MultiStepCheck->isChecked())
        HintCheck->setChecked(false);
}

void TSetForm::Button1Click()
{
    // A move changes two lists, so both sides of each operation are saved. The files are written
    // one after another, and an error in a list file leaves Basic.dat, the last, with its old
    // content.
    SaveLines(SetPath(kAddItem), ListBox1->AllLines());
    SaveLines(SetPath(kAddSet), ListBox2->AllLines());
    SaveLines(SetPath(kDecItem), ListBox3->AllLines());
    SaveLines(SetPath(kDecSet), ListBox4->AllLines());
    SaveBasicFile();
}

void TSetForm::SaveBasicFile()
{
    BasicChoices choices;
    choices.girl = !RadioButton1->isChecked();
    choices.addition = CheckBox1->isChecked();
    choices.subtraction = CheckBox2->isChecked();
    choices.hint = HintCheck->isChecked();
    choices.multiStep = MultiStepCheck->isChecked();
    // The raw box states go in and BasicLines settles the combinations: two unticked operations
    // are written as "Alg=0,".
    SaveLines(SetPath(kBasic), BasicLines(choices));
}
