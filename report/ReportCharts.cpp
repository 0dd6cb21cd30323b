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
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

#include <algorithm>

namespace {

constexpr int kMostKinds = 8;
constexpr int kChartHeight = 215;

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
    const int top = std::max(4, largest + (largest + 3) / 4);
    axis->setRange(0, top);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTickCount(5);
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
    x->append(days);
    StyleAxis(x);
    x->setLabelsFont(ReportFont(11));
    x->setTitleText(QString::fromUtf8("日期（最右边是今天）"));
    chart->addAxis(x, Qt::AlignBottom);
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
    const qsizetype shown = std::min<qsizetype>(report.kinds.size(), kMostKinds);
    auto* set = new QBarSet(QString::fromUtf8("一次做对"));
    set->setColor(kRightColor);
    set->setBorderColor(kRightColor);
    QStringList kinds;
    // Bars are drawn from the bottom up: the most practised kind goes on top.
    for (qsizetype i = shown - 1; i >= 0; --i) {
        const KindScore& k = report.kinds[i];
        *set << (k.problems > 0 ? 100.0 * k.rightFirstTime / k.problems : 0.0);
        kinds << QString::fromUtf8("%1（%2/%3）").arg(k.kind).arg(k.rightFirstTime).arg(k.problems);
    }
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    // A bar as thick as the card for one kind would look like a warning.
    series->setBarWidth(std::min(0.6, 0.15 * double(shown)));
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    auto* y = new QBarCategoryAxis;
    y->append(kinds);
    StyleAxis(y);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    auto* x = new QValueAxis;
    x->setRange(0, 100);
    x->setTickCount(6);
    x->setLabelFormat(QStringLiteral("%d%%"));
    StyleAxis(x);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    return View(chart);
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
        series->append(double(QDateTime(d.day, QTime(12, 0)).toMSecsSinceEpoch()), d.secondsPerProblem);
        largest = std::max(largest, d.secondsPerProblem);
    }
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    auto* x = new QDateTimeAxis;
    const QDate today = report.lastTwoWeeks.isEmpty() ? report.timeTrend.back().day : report.lastTwoWeeks.back().day;
    x->setRange(QDateTime(today.addDays(-29), QTime(0, 0)), QDateTime(today, QTime(23, 59)));
    x->setFormat(QStringLiteral("M/d"));
    x->setTickCount(6);
    StyleAxis(x);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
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
    if (report.problemsWithHintsOn == 0)
        return Empty(QString::fromUtf8(report.solved == 0 ? "还没有做完的题。"
                                                          : "做题时提示一直是关着的，所以没有这一项。"));
    const int shown = report.problemsWithHintShown;
    const int alone = report.problemsWithHintsOn - shown;
    auto* series = new QPieSeries;
    series->setPieSize(0.7);
    QPieSlice* own = series->append(QString::fromUtf8("自己做出来 %1 题").arg(alone), alone);
    own->setColor(kRightColor);
    QPieSlice* hinted = series->append(QString::fromUtf8("看了提示 %1 题").arg(shown), shown);
    hinted->setColor(kHintColor);
    for (QPieSlice* slice : series->slices()) {
        slice->setLabelVisible(slice->value() > 0);
        slice->setLabelFont(ReportFont(13));
        slice->setBorderColor(Qt::white);
    }
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    return View(chart);
}
