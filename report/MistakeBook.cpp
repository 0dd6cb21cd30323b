// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/MistakeBook.h"

#include "report/PlayerOverview.h"
#include "report/ReportData.h"
#include "report/ReportStyle.h"
#include "report/ReportText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds the view of the problems a player got wrong. MistakeBookPage writes an introduction and
// hands the list to MistakeEntries, which sets one Entry per problem into a grid. An Entry pairs a
// hand-painted ColumnFormView with labels giving the right result and the wrong answers. The
// painting and sizeHint compute from the same pixel constants, so a change to the layout of one
// has to be made in the other too.
constexpr int kCell = 26;    // width of one digit column
constexpr int kRow = 36;     // height of one row of digits
constexpr int kColumns = 5;  // the operator and up to four digits
constexpr int kBoxRow = 30;  // height of the line of one boxed column answer
constexpr int kBoxDigits = 20;

// Columns count from the right, 0 being the ones. With five cells of 26 px, column 0 starts at x =
// 104 and column 4, the operator's cell, at x = 0.
QRect CellRect(int column, int top)
{
    return QRect((kColumns - 1 - column) * kCell, top, kCell, kRow);
}

QFont DigitFont(int pixels)
{
    // Sized in pixels rather than points, because the cells are in pixels too and the digits must
    // fit them at any screen resolution.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// Draws `number` right aligned so that its ones digit lands in `rightColumn`.
void DrawNumber(QPainter& painter, int number, int rightColumn, int top)
{
    const QString digits = QString::number(number);
    for (int i = 0; i < digits.size(); ++i) {
        // The string runs from the left, the columns from the right: for 345 with rightColumn 0, i
        // = 0 puts the 3 in column 2 and i = 2 puts the 5 in column 0.
        const int column = rightColumn + int(digits.size()) - 1 - i;
        painter.drawText(CellRect(column, top), Qt::AlignCenter, digits.mid(i, 1));
    }
}

QString WhenText(const WrongProblem& problem)
{
    const QString when = problem.answeredAt.toString(QStringLiteral("M月d日 HH:mm"));
    return problem.solved ? when : when + QString::fromUtf8(" · 这道题没做完");
}

int RightAnswer(const WrongProblem& p)
{
    // Any operation other than '-' is worked out as a sum.
    return p.operation == QChar('-') ? p.first - p.second : p.first + p.second;
}

QWidget* Entry(const WrongProblem& problem)
{
    auto* entry = new QFrame;
    entry->setObjectName(QStringLiteral("MistakeEntry"));
    // The object name in the selector keeps the border off the labels inside: QLabel is a QFrame,
    // so a plain QFrame rule would box each of them as well.
    entry->setStyleSheet(QStringLiteral("QFrame#MistakeEntry { background: white; border: 1px solid #E3DCCB;"
                                        " border-radius: 8px; }"));
    auto* layout = new QHBoxLayout(entry);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(18);
    layout->addWidget(new ColumnFormView(problem), 0, Qt::AlignTop);

    auto* words = new QVBoxLayout;
    words->setSpacing(4);
    QLabel* when = TextLabel(WhenText(problem), 13);
    when->setStyleSheet(QStringLiteral("color: %1;").arg(kMutedText.name()));
    words->addWidget(when);
    words->addWidget(TextLabel(QString::fromUtf8("%1 = %2")
                                   .arg(ProblemText(problem.operation, problem.first, problem.second))
                                   .arg(RightAnswer(problem)),
                               16, true));
    for (const WrongAnswer& a : problem.answers) {
        // A negative column marks an answer to the whole problem; from 0 up it is the digit column
        // that was answered, and the wording changes to match.
        const QString expected = a.column < 0 ? QString::fromUtf8("应该是 %1").arg(a.expected)
                                              : QString::fromUtf8("应该写 %1").arg(a.expected);
        QLabel* line = TextLabel(QString::fromUtf8("%1，%2 —— %3")
                                     .arg(GivenText(a.column, a.given), expected, MistakeNameText(a.mistake)),
                                 15);
        line->setStyleSheet(QStringLiteral("color: %1;").arg(kWrongColor.name()));
        words->addWidget(line);
    }
    words->addStretch(1);
    layout->addLayout(words, 1);
    return entry;
}

} // namespace

ColumnFormView::ColumnFormView(const WrongProblem& problem, QWidget* parent) : QWidget(parent), problem_(problem)
{
    // Set once is enough: the size depends only on problem_, this widget's own copy, which does
    // not change after construction.
    setFixedSize(sizeHint());
}

// A column's own answers, boxed one under another below the form.
QVector<WrongAnswer> ColumnFormView::ColumnAnswers() const
{
    QVector<WrongAnswer> answers;
    for (const WrongAnswer& a : problem_.answers)
        if (a.column >= 0)
            answers.push_back(a);
    return answers;
}

int ColumnFormView::BoxWidth(const WrongAnswer& answer) const
{
    // Measured in the font paintEvent uses for the boxes; another size there would no longer fit.
    // The 12 px leave 6 on either side of the number.
    const QFontMetrics metrics(DigitFont(kBoxDigits));
    return metrics.horizontalAdvance(QString::number(answer.given)) + 12;
}

QSize ColumnFormView::sizeHint() const
{
    int width = kColumns * kCell + 8;
    // A box ends at the right edge of its column and grows to the left, so a long answer in a high
    // column can need more than the form's 138 px: a 60 px box in column 2 asks for 60 + 78 + 8 =
    // 146.
    for (const WrongAnswer& a : ColumnAnswers())
        width = std::max(width, BoxWidth(a) + (a.column + 1) * kCell + 8);
    // Two rows of numbers and one for the result, with 10 px for the line, make 118; each boxed
    // answer adds 30, so two of them give 178. paintEvent starts its boxes at the same 118.
    return {width, 3 * kRow + 10 + int(ColumnAnswers().size()) * kBoxRow};
}

void ColumnFormView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Right aligned to the form's columns, whatever the widget's width.
    painter.translate(width() - (kColumns * kCell + 8), 0);
    painter.setFont(DigitFont(26));
    painter.setPen(QColor(0x33, 0x33, 0x33));
    DrawNumber(painter, problem_.first, 0, 0);
    DrawNumber(painter, problem_.second, 0, kRow);
    painter.drawText(QRect(0, kRow, kCell, kRow), Qt::AlignCenter, QString(problem_.operation));
    painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 2));
    painter.drawLine(2, 2 * kRow + 3, kColumns * kCell, 2 * kRow + 3);

    const int answerTop = 2 * kRow + 8;
    if (!problem_.stepMode) {
        painter.setPen(kWrongColor);
        for (const WrongAnswer& a : problem_.answers)
            DrawNumber(painter, a.given, 0, answerTop);
        return;
    }
    // Column by column: the result's digits of the columns answered right, in
    // grey (the highest one with what it carries on); a column answered wrong
    // stays an empty red cell, its answer boxed below on a line of its own so
    // it cannot be read as digits of the result; columns never reached stay empty.
    const QString right = QString::number(RightAnswer(problem_));
    // The column of the longer number's leading digit: 95 and 7 have at most two digits, so it is
    // 1.
    const int highest = int(std::max(QString::number(problem_.first).size(), QString::number(problem_.second).size())) - 1;
    painter.setPen(QColor(0xB8, 0xB8, 0xB8));
    for (const int column : problem_.rightColumns) {
        // For 95 + 7 = 102 the tens are the highest column, so getting them right shows both the 0
        // and the carried 1 (last = 2). For 12 - 9 = 3 last is 0, below column 1, and the loop
        // draws no leading zero.
        const int last = column == highest ? int(right.size()) - 1 : column;
        // Stops short of column 4, which is the operator's.
        for (int c = column; c <= last && c < kColumns - 1; ++c)
            painter.drawText(CellRect(c, answerTop), Qt::AlignCenter, right.mid(right.size() - 1 - c, 1));
    }
    const QVector<WrongAnswer> answers = ColumnAnswers();
    painter.setFont(DigitFont(kBoxDigits));
    for (int i = 0; i < answers.size(); ++i) {
        const WrongAnswer& a = answers[i];
        painter.setPen(QPen(kWrongColor, 2, Qt::DashLine));
        // The previous round left the box's fill in the painter; without this reset the next
        // dashed cell would be filled as well.
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(CellRect(a.column, answerTop).adjusted(3, 3, -3, -3), 4, 4);
        const QRect cell = CellRect(a.column, answerTop);
        const int top = 3 * kRow + 10 + i * kBoxRow;
        // QRect::right() is the last pixel inside, hence the + 1: the ones cell covers x 104 to
        // 129, and a box 40 px wide starts at 90 and also ends at 129.
        const QRect box(cell.right() - BoxWidth(a) + 1, top + 2, BoxWidth(a), kBoxRow - 6);
        painter.setPen(QPen(kWrongColor, 2));
        painter.drawLine(cell.center().x(), cell.bottom() - 2, cell.center().x(), box.top());
        painter.setBrush(QColor(0xFF, 0xF0, 0xEE));
        painter.drawRoundedRect(box, 6, 6);
        painter.drawText(box, Qt::AlignCenter, QString::number(a.given));
    }
}

QWidget* MistakeBookPage(const PlayerReport& report)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(10);
    if (report.mistakeBook.isEmpty()) {
        // An empty book has two meanings, nothing practised yet or nothing wrong so far, and the
        // text must not praise a player who has not started.
        const QString text = report.problems == 0
                                 ? QString::fromUtf8("%1还没有做过题，错题本是空的。").arg(PlayerTitle(report))
                                 : QString::fromUtf8("%1还没有做错过题，错题本是空的。").arg(PlayerTitle(report));
        QLabel* empty = TextLabel(text, 20, true);
        empty->setAlignment(Qt::AlignCenter);
        layout->addStretch(1);
        layout->addWidget(empty);
        layout->addStretch(2);
        return page;
    }
    QString intro = QString::fromUtf8("做错过的题，最新的在最上面。红色是孩子写错的答案；一位一位做的题，"
                                      "每一位写的数单独框在下面，灰色是同一题里答对了的那几位，没答到的位空着。");
    // The report may carry fewer problems than were counted, so the introduction gives both
    // numbers when they differ.
    if (report.mistakeBookTotal > report.mistakeBook.size())
        intro += QString::fromUtf8("一共 %1 道，这里列出最近的 %2 道，全部记录可以导出成表格。")
                     .arg(report.mistakeBookTotal)
                     .arg(report.mistakeBook.size());
    layout->addWidget(TextLabel(intro, 15));
    layout->addWidget(MistakeEntries(report, int(report.mistakeBook.size()), 2));
    layout->addStretch(1);
    return page;
}

QWidget* MistakeEntries(const PlayerReport& report, int count, int perRow)
{
    auto* entries = new QWidget;
    auto* grid = new QGridLayout(entries);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    // A count beyond the list is cut to its length. `perRow` must be above zero, since it divides
    // below: with 2, entry 3 lands in row 1, column 1.
    const int shown = std::min(count, int(report.mistakeBook.size()));
    for (int i = 0; i < shown; ++i)
        grid->addWidget(Entry(report.mistakeBook[i]), i / perRow, i % perRow);
    // Columns without an entry get their share as well, so a single problem does not spread over
    // the full width.
    for (int column = 0; column < perRow; ++column)
        grid->setColumnStretch(column, 1);
    return entries;
}
