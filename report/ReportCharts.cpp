// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportCharts.h"

#include "report/ReportData.h"
#include "report/ReportStyle.h"
#include "report/ReportText.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds the report's pictures for one player from figures that are already summed. Day-by-day
// figures become Qt charts, with axes dressed by StyleAxis and the finished chart wrapped by View;
// shares of a whole become rows of painted bars from BarRows. A builder first checks that it has
// something to draw and otherwise returns a sentence from Empty. The charts and lists have no
// parent when they are returned, so the caller must put them in a layout or delete them.
constexpr int kChartHeight = 215;

// The view takes ownership of the chart, and the chart already owns the series and axes added to
// it, so deleting the view frees the lot.
QChartView* View(QChart* chart)
{
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setFont(ReportFont(12));
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(kChartHeight);
    view->setStyleSheet(QStringLiteral("background: transparent;"));
    return view;
}

// One row of a bar list: a label, a bar of `fraction` of the width, and what
// the bar means in words.
struct BarRow {
    QString label;
    double fraction = 0; // 0 to 1
    QString value;
    QColor color;
};

class Bar : public QWidget {
public:
    // Clamped here because paintEvent multiplies it by the width: a share above 1 would otherwise
    // be drawn past the track.
    Bar(double fraction, const QColor& color) : fraction_(std::clamp(fraction, 0.0, 1.0)), color_(color)
    {
        setMinimumSize(80, 18);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xEE, 0xEA, 0xE0));
        const QRectF track(0, 2, width(), height() - 4);
        painter.drawRoundedRect(track, 4, 4);
        // Zero leaves the bare track, while the smallest share still shows: 1% of a 200 pixel
        // track would be 2 pixels and is drawn as 6.
        if (fraction_ > 0) {
            painter.setBrush(color_);
            painter.drawRoundedRect(QRectF(0, 2, std::max(6.0, width() * fraction_), height() - 4), 4, 4);
        }
    }

private:
    double fraction_;
    QColor color_;
};

// Labels in full, whatever their number or length: a label wraps rather
// than shortens, and the list grows a row a label.
QWidget* BarRows(const QVector<BarRow>& rows)
{
    auto* list = new QWidget;
    auto* grid = new QGridLayout(list);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < rows.size(); ++i) {
        QLabel* label = TextLabel(rows[i].label, 13);
        // On one line when it fits a third of a narrow card; wrapped, never cut, when longer.
        constexpr int kLabelWidth = 200;
        label->setMinimumWidth(std::min(kLabelWidth, label->fontMetrics().horizontalAdvance(rows[i].label) + 4));
        label->setMaximumWidth(kLabelWidth);
        grid->addWidget(label, i, 0);
        grid->addWidget(new Bar(rows[i].fraction, rows[i].color), i, 1);
        grid->addWidget(TextLabel(rows[i].value, 13), i, 2);
    }
    grid->setColumnStretch(1, 1);
    return list;
}

QWidget* Empty(const QString& why)
{
    QLabel* label = TextLabel(why, 15);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(kChartHeight);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(kMutedText.name()));
    return label;
}

void StyleAxis(QAbstractAxis* axis)
{
    axis->setLabelsFont(ReportFont(12));
    axis->setTitleFont(ReportFont(12));
    axis->setGridLineColor(QColor(0xE6, 0xE1, 0xD6));
}

// A count axis from 0 with whole numbers only.
QValueAxis* CountAxis(int largest, const QString& title)
{
    auto* axis = new QValueAxis;
    // A quarter of headroom, rounded up, and never a top below 4: a largest of 10 gives 10 + 3 =
    // 13, a largest of 2 gives 3 and so 4.
    const int top = std::max(4, largest + (largest + 3) / 4);
    axis->setRange(0, top);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTickCount(5);
    // Must follow the range and the tick count, which it adjusts to round steps; a top of at least
    // 4 keeps those steps whole, as the %d labels need.
    axis->applyNiceNumbers();
    axis->setTitleText(title);
    StyleAxis(axis);
    return axis;
}

// The day of the month: fourteen labels must fit under a half-width chart.
QString DayLabel(const QDate& day)
{
    return QString::number(day.day());
}

} // namespace

QWidget* SolvedPerDayChart(const PlayerReport& report)
{
    // LoadReportData fills in all fourteen days even when nothing was solved, so the test is for a
    // count above zero and not for an empty list.
    const bool any = std::any_of(report.lastTwoWeeks.begin(), report.lastTwoWeeks.end(),
                                 [](const DayCount& d) { return d.solved > 0; });
    if (!any)
        return Empty(QString::fromUtf8("最近两周还没有做完的题。"));
    auto* set = new QBarSet(QString::fromUtf8("做完的题"));
    set->setColor(kBarColor);
    set->setBorderColor(kBarColor);
    QStringList days;
    int largest = 0;
    for (const DayCount& d : report.lastTwoWeeks) {
        *set << d.solved;
        days << DayLabel(d.day);
        largest = std::max(largest, d.solved);
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setBarWidth(0.7);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    auto* x = new QBarCategoryAxis;
    // Qt drops a category that is already there, which would shift the labels against the bars.
    // Fourteen days in a row cannot repeat a day number, since the shortest month has 28.
    x->append(days);
    StyleAxis(x);
    // After StyleAxis, which would set the size back to 12.
    x->setLabelsFont(ReportFont(11));
    x->setTitleText(QString::fromUtf8("日期（最右边是今天）"));
    chart->addAxis(x, Qt::AlignBottom);
    // attachAxis works only once both the series and the axis belong to the chart.
    series->attachAxis(x);
    QValueAxis* y = CountAxis(largest, QString::fromUtf8("题数"));
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    return View(chart);
}

QWidget* RightFirstTimeChart(const PlayerReport& report)
{
    if (report.kinds.isEmpty())
        return Empty(QString::fromUtf8("还没有做过题。"));
    // Every kind, most practised first, each with its whole name: a row
    // each, so that ten kinds or twenty read as well as two.
    QVector<BarRow> rows;
    for (const KindScore& k : report.kinds)
        rows.push_back({k.kind, k.problems > 0 ? double(k.rightFirstTime) / k.problems : 0.0,
                        QString::fromUtf8("%1（%2/%3）")
                            .arg(PercentText(k.rightFirstTime, k.problems))
                            .arg(k.rightFirstTime)
                            .arg(k.problems),
                        kRightColor});
    return BarRows(rows);
}

QWidget* TimePerProblemChart(const PlayerReport& report)
{
    if (report.timeTrend.isEmpty())
        return Empty(QString::fromUtf8("最近 30 天还没有做完的题。"));
    auto* series = new QLineSeries;
    series->setPointsVisible(true);
    series->setColor(kHintColor);
    QPen pen(kHintColor);
    pen.setWidth(3);
    series->setPen(pen);
    double largest = 0;
    for (const DayTime& d : report.timeTrend) {
        // Noon puts the point in the middle of its day, on an axis that starts at a midnight.
        series->append(double(QDateTime(d.day, QTime(12, 0)).toMSecsSinceEpoch()), d.secondsPerProblem);
        largest = std::max(largest, d.secondsPerProblem);
    }
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    auto* x = new QDateTimeAxis;
    // The two-week list ends today even when nothing was solved today, whereas the trend ends on
    // the last day with a solved problem and is only the fallback.
    const QDate today = report.lastTwoWeeks.isEmpty() ? report.timeTrend.back().day : report.lastTwoWeeks.back().day;
    x->setRange(QDateTime(today.addDays(-29), QTime(0, 0)), QDateTime(today, QTime(23, 59)));
    x->setFormat(QStringLiteral("M/d"));
    x->setTickCount(6);
    StyleAxis(x);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    // A fifth of headroom, and at least 10 seconds: a slowest day of 20 gives 24, one of 5 gives
    // 10.
    y->setRange(0, std::max(10.0, largest * 1.2));
    y->setTickCount(5);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTitleText(QString::fromUtf8("秒"));
    StyleAxis(y);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    return View(chart);
}

QWidget* HintUseChart(const PlayerReport& report)
{
    // This also guards the divisions by `whole` below. Only solved problems are counted with hints
    // on, so zero means either none solved or hints off in all of them.
    if (report.problemsWithHintsOn == 0)
        return Empty(QString::fromUtf8(report.solved == 0 ? "还没有做完的题。"
                                                          : "做题时提示一直是关着的，所以没有这一项。"));
    // SumProblems counts shown hints only among problems with hints on, so the two shares add up
    // to 1: 2 of 8 give bars of 0.75 and 0.25.
    const int shown = report.problemsWithHintShown;
    const int whole = report.problemsWithHintsOn;
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(BarRows({{QString::fromUtf8("提示没出现就做完"), double(whole - shown) / whole,
                                QString::fromUtf8("%1 题").arg(whole - shown), kRightColor},
                               {QString::fromUtf8("做的时候提示出现过"), double(shown) / whole,
                                QString::fromUtf8("%1 题").arg(shown), kHintColor}}));
    QString note = QString::fromUtf8("提示开着时做完了 %1 道题。遇到要进位或退位的一位，孩子想了一会儿还没写，"
                                     "提示会自己慢慢出现，所以出现过不一定是孩子要看。")
                       .arg(whole);
    if (whole < report.solved)
        note += QString::fromUtf8("另有 %1 道题做的时候提示是关着的，不算在这里。").arg(report.solved - whole);
    QLabel* words = TextLabel(note, 13);
    words->setStyleSheet(QStringLiteral("color: %1;").arg(kMutedText.name()));
    layout->addWidget(words);
    layout->addStretch(1);
    return box;
}
