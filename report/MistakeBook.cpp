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

constexpr int kCell = 26;    // width of one digit column
constexpr int kRow = 36;     // height of one row of digits
constexpr int kColumns = 5;  // the operator and up to four digits

QFont DigitFont(int pixels)
{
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
        const int column = rightColumn + int(digits.size()) - 1 - i;
        const QRect cell((kColumns - 1 - column) * kCell, top, kCell, kRow);
        painter.drawText(cell, Qt::AlignCenter, digits.mid(i, 1));
    }
}

QString WhenText(const QDateTime& when)
{
    return when.toString(QStringLiteral("M月d日 HH:mm"));
}

int RightAnswer(const WrongProblem& p)
{
    return p.operation == QChar('-') ? p.first - p.second : p.first + p.second;
}

QWidget* Entry(const WrongProblem& problem)
{
    auto* entry = new QFrame;
    entry->setObjectName(QStringLiteral("MistakeEntry"));
    entry->setStyleSheet(QStringLiteral("QFrame#MistakeEntry { background: white; border: 1px solid #E3DCCB;"
                                        " border-radius: 8px; }"));
    auto* layout = new QHBoxLayout(entry);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(18);
    layout->addWidget(new ColumnFormView(problem), 0, Qt::AlignTop);

    auto* words = new QVBoxLayout;
    words->setSpacing(4);
    QLabel* when = TextLabel(WhenText(problem.answeredAt), 13);
    when->setStyleSheet(QStringLiteral("color: %1;").arg(kMutedText.name()));
    words->addWidget(when);
    words->addWidget(TextLabel(QString::fromUtf8("%1 = %2")
                                   .arg(ProblemText(problem.operation, problem.first, problem.second))
                                   .arg(RightAnswer(problem)),
                               16, true));
    for (const WrongAnswer& a : problem.answers) {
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
    setFixedSize(sizeHint());
}

QSize ColumnFormView::sizeHint() const
{
    return {kColumns * kCell + 8, 3 * kRow + 10};
}

void ColumnFormView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(DigitFont(26));
    painter.setPen(QColor(0x33, 0x33, 0x33));
    DrawNumber(painter, problem_.first, 0, 0);
    DrawNumber(painter, problem_.second, 0, kRow);
    painter.drawText(QRect(0, kRow, kCell, kRow), Qt::AlignCenter, QString(problem_.operation));
    painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 2));
    painter.drawLine(2, 2 * kRow + 3, kColumns * kCell, 2 * kRow + 3);

    const int answerTop = 2 * kRow + 8;
    // Column by column: the columns the child got right stay in grey around
    // the wrong ones, so the answer reads as the child saw it.
    QVector<bool> taken(kColumns, false);
    for (const WrongAnswer& a : problem_.answers) {
        const int column = a.column < 0 ? 0 : a.column;
        const int width = int(QString::number(a.given).size());
        for (int c = column; c < std::min(column + width, kColumns); ++c)
            taken[c] = true;
    }
    const bool byColumn = std::any_of(problem_.answers.begin(), problem_.answers.end(),
                                      [](const WrongAnswer& a) { return a.column >= 0; });
    if (byColumn) {
        painter.setPen(QColor(0xB8, 0xB8, 0xB8));
        const QString right = QString::number(RightAnswer(problem_));
        for (int c = 0; c < int(right.size()) && c < kColumns - 1; ++c)
            if (!taken[c])
                painter.drawText(QRect((kColumns - 1 - c) * kCell, answerTop, kCell, kRow), Qt::AlignCenter,
                                 right.mid(right.size() - 1 - c, 1));
    }
    painter.setPen(kWrongColor);
    for (const WrongAnswer& a : problem_.answers) {
        // A column answer may carry its ten (13 for 5 + 8): the whole number
        // is written with its ones digit in that column, as the child typed it.
        DrawNumber(painter, a.given, a.column < 0 ? 0 : a.column, answerTop);
    }
}

QWidget* MistakeBookPage(const PlayerReport& report)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(10);
    if (report.mistakeBook.isEmpty()) {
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
    QString intro = QString::fromUtf8("做错过的题，最新的在最上面。红色是孩子写错的答案，灰色是同一题里做对的那几位。");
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
    const int shown = std::min(count, int(report.mistakeBook.size()));
    for (int i = 0; i < shown; ++i)
        grid->addWidget(Entry(report.mistakeBook[i]), i / perRow, i % perRow);
    for (int column = 0; column < perRow; ++column)
        grid->setColumnStretch(column, 1);
    return entries;
}
