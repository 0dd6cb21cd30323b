// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/ReportData.h"

#include <QWidget>

// A problem in column form, as on the blackboard: the two numbers right
// aligned, the operator, the line, and the child's wrong answer in red: a
// whole answer under the line, a column's answer boxed under its column.
class ColumnFormView : public QWidget {
public:
    explicit ColumnFormView(const WrongProblem& problem, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<WrongAnswer> ColumnAnswers() const;
    int BoxWidth(const WrongAnswer& answer) const;

    WrongProblem problem_;
};

// The 错题本 of one player: the problems answered wrong, newest first.
QWidget* MistakeBookPage(const PlayerReport& report);
// The newest `count` problems of the 错题本 in a grid `perRow` wide.
QWidget* MistakeEntries(const PlayerReport& report, int count, int perRow);
