// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextFile.h"
#include "settings/DialogForm.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class SortedListBox;

// The settings dialog. Every opening loads the five settings files into the
// controls; OK writes them all back and closes with Accepted (even when a
// file could not be written: the files before it are then rewritten); Cancel,
// Escape and the close box write nothing and close with Rejected.
class TSetForm : public DialogForm {
    Q_OBJECT

public:
    explicit TSetForm(QWidget* parent);

    // Event handlers, run by the controls.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void MultiStepCheckClick();
    void Button1Click();

    void LoadBasicFile();
    void SaveBasicFile();

    // What FormShow does, reading each settings file (named as in Set/)
    // through `readFile`; an error it throws ends the loading there.
    using SettingsReader = std::function<Lines(const char* file)>;
    void LoadSettings(const SettingsReader& readFile);

protected:
    void FormShow() override;

private:
    void CreateAdditionGroup();
    void CreateSubtractionGroup();
    void CreateChoices();
    void CreateButtons();
    void SetTabOrder();
    void BindHandlers();
    void LoadBasicLines(const Lines& lines);

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    SortedListBox* ListBox1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    SortedListBox* ListBox2 = nullptr;

    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    SortedListBox* ListBox3 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    SortedListBox* ListBox4 = nullptr;

    QLabel* Label3 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QCheckBox* HintCheck = nullptr;
    QLabel* Label6 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* MultiStepCheck = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};
