// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/DialogForm.h"

class LinkLabel;
class QLabel;
class QPushButton;

// The about dialog: the title, a wish for the child, the kind of software,
// the developer and a link that opens the maker's web site. It holds no
// state; every way of closing it gives Rejected.
class TAboutForm : public DialogForm {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* parent);

    // Event handlers, run by the controls.
    void Button1Click();
    void Label4Click();

private:
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    LinkLabel* Label4 = nullptr;
    QPushButton* Button1 = nullptr;
};
