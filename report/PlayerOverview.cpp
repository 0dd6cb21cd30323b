// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/PlayerOverview.h"

#include "report/ReportCharts.h"
#include "report/ReportData.h"
#include "report/ReportStyle.h"
#include "report/ReportText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Lays out a player's page from an already filled PlayerReport. PlayerOverview turns to NothingYet
// when no problem was done; otherwise it stacks the Summary sentence, the MistakeList card and a
// two by two grid of chart cards. NothingYet and UnreadablePage share the Centred layout but say
// different things, so a failed read is not taken for a lack of practice. Headings that name the
// player go through PlayerTitle, which builds on PlayerName.
int DaysPractised(const PlayerReport& report)
{
    return int(std::count_if(report.lastTwoWeeks.begin(), report.lastTwoWeeks.end(),
                             [](const DayCount& d) { return d.solved > 0; }));
}

// PlayerOverview calls this only when problems is above zero, so the percentage has a real base.
QString Summary(const PlayerReport& report)
{
    QString text = QString::fromUtf8("一共做了 %1 道题，其中 %2 道一次就做对（%3）。")
                       .arg(report.problems)
                       .arg(report.rightFirstTime)
                       .arg(PercentText(report.rightFirstTime, report.problems));
    const int days = DaysPractised(report);
    if (days == 0)
        text += QString::fromUtf8("最近两周没有练习。");
    else
        text += QString::fromUtf8("最近两周练了 %1 天。").arg(days);
    return text;
}

// The three side by side: the name and how often, a real example, and what
// it means.
QWidget* MistakeList(const PlayerReport& report)
{
    auto* list = new QWidget;
    auto* row = new QHBoxLayout(list);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(18);
    // Without this the card would hold nothing but empty stretches.
    if (report.topMistakes.isEmpty()) {
        row->addWidget(TextLabel(QString::fromUtf8("还没有做错过题，真棒！"), 15));
        return list;
    }
    int place = 1;
    for (const MistakeCount& m : report.topMistakes) {
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        QLabel* name = TextLabel(
            QString::fromUtf8("%1. %2（%3 次）").arg(place++).arg(MistakeNameText(m.mistake)).arg(m.count), 16, true);
        name->setStyleSheet(QStringLiteral("color: %1;").arg(kWrongColor.name()));
        column->addWidget(name);
        // A mistake can come without an example; its line is then left out instead of showing a
        // bare label.
        if (!m.example.isEmpty())
            column->addWidget(TextLabel(QString::fromUtf8("例子：") + m.example, 15));
        QLabel* why = TextLabel(MistakeExplanationText(m.mistake), 13);
        why->setStyleSheet(QStringLiteral("color: %1;").arg(kMutedText.name()));
        column->addWidget(why);
        column->addStretch(1);
        row->addLayout(column, 1);
    }
    // Fills up to three places so that the columns keep a third of the width: one mistake gets two
    // empty stretches, three get none.
    for (qsizetype empty = report.topMistakes.size(); empty < 3; ++empty)
        row->addStretch(1);
    return list;
}

// A big line and a quieter one, in the middle of the page.
QWidget* Centred(const QString& headline, const QString& detail)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // One part of the spare height goes above the text and two below, which sets it somewhat
    // higher than the middle.
    layout->addStretch(1);
    QLabel* title = TextLabel(headline, 24, true);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    QLabel* note = TextLabel(detail, 16);
    note->setAlignment(Qt::AlignCenter);
    note->setStyleSheet(QStringLiteral("color: %1;").arg(kMutedText.name()));
    layout->addWidget(note);
    layout->addStretch(2);
    return page;
}

QWidget* NothingYet(const PlayerReport& report)
{
    return Centred(QString::fromUtf8("%1还没有做过题").arg(PlayerTitle(report)),
                   QString::fromUtf8("在游戏里选这个人做题以后，这里会显示每天做了多少题、"
                                     "哪种题容易做对、最常犯的错误和用了多少时间。"));
}

} // namespace

QString PlayerName(const PlayerReport& report)
{
    // A name made only of spaces counts as empty; any other is returned as stored, with its outer
    // spaces.
    return report.player.trimmed().isEmpty() ? QString::fromUtf8("没有名字的玩家") : report.player;
}

QString PlayerTitle(const PlayerReport& report)
{
    // The name alone is enough unless sharedName is set. The place added then counts from 1, so
    // slot 0 reads as the first in the list.
    const QString title = QString::fromUtf8("「%1」").arg(PlayerName(report));
    // Two lines of one name are told apart by their place in the list.
    if (report.sharedName)
        return QString::fromUtf8("%1（名单第 %2 个）").arg(title).arg(report.slot + 1);
    return title;
}

// Uses only what PlayerTitle needs (player, slot and sharedName), so the rest of the report need
// not be filled in.
QWidget* UnreadablePage(const PlayerReport& report)
{
    return Centred(QString::fromUtf8("%1的练习记录现在读不出来").arg(PlayerTitle(report)),
                   QString::fromUtf8("这不代表没有做过题：记录文件可能坏了，或者正被另一个程序占用。"
                                     "过一会儿再打开报告试试。"));
}

QWidget* PlayerOverview(const PlayerReport& report)
{
    // Has to come first: the summary and charts below are meant for a player with at least one
    // problem.
    if (report.problems == 0)
        return NothingYet(report);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(TextLabel(Summary(report), 18, true));
    layout->addWidget(Card(QString::fromUtf8("最常见的三种错误"), MistakeList(report)));

    auto* grid = new QGridLayout;
    grid->setSpacing(12);
    // A long list of kinds makes its card tall; the chart beside it keeps its height.
    grid->addWidget(Card(QString::fromUtf8("最近两周每天做完几道题"), SolvedPerDayChart(report)), 0, 0, Qt::AlignTop);
    grid->addWidget(Card(QString::fromUtf8("每种题一次就做对的比例"), RightFirstTimeChart(report)), 0, 1);
    grid->addWidget(Card(QString::fromUtf8("做一道题用几秒（最近 30 天，每天取中间值）"), TimePerProblemChart(report)),
                    1, 0);
    grid->addWidget(Card(QString::fromUtf8("做题时提示出现过没有"), HintUseChart(report)), 1, 1);
    // Equal stretch keeps both chart columns the same width, whatever their contents ask for.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    // Takes up spare height, so that the cards stay together at the top of a tall window.
    layout->addStretch(1);
    return page;
}
