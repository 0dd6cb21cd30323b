// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportPdf.h"

#include "report/MistakeBook.h"
#include "report/PlayerOverview.h"
#include "report/ReportData.h"
#include "report/ReportStyle.h"

#include <QFileInfo>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr int kPageWidth = 960; // the widget's width before it is scaled onto the paper
constexpr int kNewestMistakes = 6;

// Builds the sheet as an ordinary widget that is never shown: the title, the overview, then the
// newest mistakes if there are any. The caller owns the page, and the page owns what its layouts
// hold.
std::unique_ptr<QWidget> PrintedPage(const PlayerReport& report, const QDate& today)
{
    auto page = std::make_unique<QWidget>();
    page->setAttribute(Qt::WA_DontShowOnScreen);
    page->setAutoFillBackground(true);
    QPalette white = page->palette();
    white.setColor(QPalette::Window, Qt::white);
    page->setPalette(white);
    auto* layout = new QVBoxLayout(page.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TextLabel(QString::fromUtf8("算术乐园 · 家长报告 · %1 · %2")
                                    .arg(PlayerTitle(report), today.toString(QStringLiteral("yyyy年M月d日"))),
                                22, true));
    layout->addWidget(PlayerOverview(report));
    if (!report.mistakeBook.isEmpty()) {
        auto* newest = new QVBoxLayout;
        newest->setContentsMargins(16, 0, 16, 16); // in line with the overview's cards
        newest->addWidget(Card(QString::fromUtf8("最近做错的题（红色是孩子写错的答案）"),
                               MistakeEntries(report, kNewestMistakes, 3)));
        layout->addLayout(newest);
    }
    // Wrapped labels grow taller as the page gets narrower, so the height is asked for at the
    // fixed width; the size hint wins where it is larger.
    page->resize(kPageWidth, std::max(page->heightForWidth(kPageWidth), page->sizeHint().height()));
    // Nothing shows this page, so its children are put in place here, before the drawing.
    layout->activate();
    return page;
}

} // namespace

bool WriteReportPdf(const PlayerReport& report, const QDate& today, const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    writer.setTitle(QString::fromUtf8("算术乐园 家长报告"));
    writer.setCreator(QString::fromUtf8("算术乐园"));
    const std::unique_ptr<QWidget> page = PrintedPage(report, today);

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QRect paper = writer.pageLayout().paintRectPixels(writer.resolution());
    // One factor for both directions keeps the proportions. A4 less its 12 mm margins is 186 by
    // 273 mm, so a page 960 wide and up to about 1409 high fills the width; a taller one shrinks
    // further to stay on one sheet.
    const double scale = std::min(double(paper.width()) / page->width(), double(paper.height()) / page->height());
    painter.scale(scale, scale);
    page->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    // end() finishes the file, so its size is looked at only afterwards.
    return painter.end() && QFileInfo(path).size() > 0;
}
