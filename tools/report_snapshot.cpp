// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the parents' report in a real window so that it can be looked at:
//
//   report_snapshot OUT_DIR [Practice.db]
//
// Without a record it writes a made-up one: two months of practice for the
// child, ten days for the sister, nothing yet for the brother and the father.
// Saves the screen with the overview, the 错题本, an empty page and a window
// without any record, and the printed page as PDF, into OUT_DIR.

#include "PracticeHistory.h"
#include "RecordFixture.h"
#include "report/ReportWindow.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QStringList kLedger{QString::fromUtf8("我"), QString::fromUtf8("弟弟"), QString::fromUtf8("爸爸"),
                          QString::fromUtf8("姐姐")};

void Centre(QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    window.move(screen.center() - QPoint(window.width() / 2, window.height() / 2));
}

bool Shot(const QString& file)
{
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(file);
    std::printf("%s\n", qPrintable(file));
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: report_snapshot OUT_DIR [Practice.db]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QTemporaryDir scratch;
    QString record = argc > 2 ? QString::fromLocal8Bit(argv[2]) : scratch.filePath(QStringLiteral("Practice.db"));
    if (argc <= 2) {
        RecordFixture fixture(record);
        const QDateTime now = QDateTime::currentDateTime();
        WritePracticeHistory(fixture, {kLedger[0], 60, 15, 30, 3}, now);
        WritePracticeHistory(fixture, {kLedger[3], 10, 8, 15, 4, 3}, now);
    }

    auto window = std::make_unique<ReportWindow>(record, kLedger);
    window->show();
    Centre(*window);
    QTabWidget* players = window->PlayerTabs();
    auto pagesOf = [players](int player) { return players->widget(player)->findChild<QTabWidget*>(); };

    bool ok = true;
    const std::vector<std::function<void()>> steps{
        [&] { ok &= Shot(out.filePath("report-overview.png")); pagesOf(0)->setCurrentIndex(1); },
        [&] { ok &= Shot(out.filePath("report-book.png")); players->setCurrentIndex(1); },
        [&] { ok &= Shot(out.filePath("report-empty-player.png")); players->setCurrentIndex(3); },
        [&] {
            ok &= Shot(out.filePath("report-sister.png"));
            players->setCurrentIndex(0);
            window->ExportPdfTo(out.filePath("report.pdf"));
            std::printf("%s\n", qPrintable(out.filePath("report.pdf")));
            window = std::make_unique<ReportWindow>(scratch.filePath(QStringLiteral("none.db")), kLedger);
            window->show();
            Centre(*window);
        },
        [&] { ok &= Shot(out.filePath("report-no-record.png")); app.exit(ok ? 0 : 1); },
    };
    for (size_t i = 0; i < steps.size(); ++i)
        QTimer::singleShot(int(800 * (i + 1)), &app, steps[i]);
    return app.exec();
}
