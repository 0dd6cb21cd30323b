// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportWindow.h"

#include "report/MistakeBook.h"
#include "report/PlayerOverview.h"
#include "report/PracticeOptions.h"
#include "report/RecordCsv.h"
#include "report/ReportPdf.h"
#include "report/ReportStyle.h"
#include "record/RecordSchema.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Sql(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Ready gives an empty text, which BuildHeader skips, so a banner appears only when there is
// something to explain.
QString StateText(ReportData::State state)
{
    switch (state) {
    case ReportData::State::NoRecord:
        return QString::fromUtf8("还没有练习记录。孩子在游戏里答过题以后，这里就会显示每个人的练习情况。");
    case ReportData::State::Unreadable:
        return QString::fromUtf8("练习记录现在读不出来（文件可能坏了，或者正被另一个程序占用）。"
                                 "游戏照常可以玩，过一会儿再打开报告试试。");
    case ReportData::State::Ready:
        break;
    }
    return {};
}

// The area takes ownership of the page. Being resizable, it fits the page to its own width, so
// wrapped labels break their lines anew when the window changes size.
QScrollArea* Scrolled(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(page);
    return area;
}

// What the record itself says beside the figures: a newer format read as far
// as this game knows it, and rows left out.
QStringList RecordNotes(const ReportData& data)
{
    // Both notes can apply at once; with neither, the list stays empty and BuildHeader adds no
    // banner for it.
    QStringList notes;
    if (data.newerFormat)
        notes << QString::fromUtf8("练习记录是新版本的游戏写的。这个版本只读它，不往里写，"
                                   "所以这次做的题不会记下来；下面是这个版本能读懂的部分。");
    if (data.skippedRows > 0)
        notes << QString::fromUtf8("练习记录里有 %1 行不像是游戏写的（可能被别的程序改过或者损坏了），"
                                   "没有算进下面的数字，也不会导出。")
                     .arg(data.skippedRows);
    return notes;
}

// A tab's name is short; the page's title gives the whole name.
constexpr int kTabNameLength = 12;

// The name is cut before the suffixes are added, so what tells two players apart is never lost: a
// 15-character shared name in slot 1 becomes its first 12 characters, then … and （第 2 个）.
QString TabName(const PlayerReport& report)
{
    QString name = PlayerName(report);
    if (name.size() > kTabNameLength)
        name = name.left(kTabNameLength) + QString::fromUtf8("…");
    if (report.sharedName)
        name = QString::fromUtf8("%1（第 %2 个）").arg(name).arg(report.slot + 1);
    return report.inLedger ? name : QString::fromUtf8("%1（名单里已没有）").arg(name);
}

// A file name from a player's name: no folder separators or characters
// other systems refuse, no leading dot, not overlong.
QString FileNamePart(const QString& name)
{
    // The order matters: characters are replaced first, then the ends trimmed, then leading dots
    // dropped, so " ..a/b " becomes " ..a_b ", "..a_b" and at last "a_b". A name of dots alone
    // comes out empty, which ChoosePdfFile has to allow for.
    QString part;
    for (const QChar c : name)
        part += (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QChar('_') : c;
    part = part.trimmed();
    while (part.startsWith('.'))
        part.remove(0, 1);
    return part.left(40);
}

} // namespace

// Loads the whole report once, before any widget exists, and the header and tabs are then built
// from data_. Tabs are added in the order of data_.players, so a tab's index is also its player's
// index; BuildPlayerTab and the PDF export rely on that, and tabs must not be moved, left out or
// added elsewhere.
ReportWindow::ReportWindow(const QString& databasePath, const QStringList& ledgerPlayers, QWidget* parent,
                           const QString& recordTrouble)
    : QDialog(parent), databasePath_(databasePath),
      data_(LoadReportData(databasePath, ledgerPlayers, QDateTime::currentDateTime()))
{
    setObjectName(QStringLiteral("ReportWindow"));
    setWindowTitle(QString::fromUtf8("家长报告 - 算术乐园"));
    setFont(ReportFont(14));
    QPalette page = palette();
    page.setColor(QPalette::Window, kPageColor);
    setPalette(page);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    // The header also creates notice_, which Say needs, and the two switches. Its buttons use
    // playerTabs_, which is set below, but only when clicked.
    layout->addWidget(BuildHeader(recordTrouble));

    playerTabs_ = new QTabWidget;
    playerTabs_->setFont(ReportFont(16, true));
    playerTabs_->setElideMode(Qt::ElideNone);
    playerTabs_->setUsesScrollButtons(true);
    for (const PlayerReport& report : data_.players) {
        // Each tab starts as an empty holder; BuildPlayerTab takes an empty layout as the sign
        // that the tab is still to be built.
        auto* holder = new QWidget;
        new QVBoxLayout(holder);
        holder->layout()->setContentsMargins(0, 0, 0, 0);
        const int tab = playerTabs_->addTab(holder, TabName(report));
        playerTabs_->setTabToolTip(tab, PlayerTitle(report));
    }
    layout->addWidget(playerTabs_, 1);
    // Connected after the tabs are in, so the change signalled by the first addTab goes unheard
    // and the call below builds the first tab. With no players the index is -1, which
    // BuildPlayerTab ignores.
    connect(playerTabs_, &QTabWidget::currentChanged, this, [this](int index) { BuildPlayerTab(index); });
    BuildPlayerTab(playerTabs_->currentIndex());

    auto* close = new QPushButton(QString::fromUtf8("关闭"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    // The window takes 94% of the free screen up to a limit: 1366 by 768 gives 1284 by 721, while
    // 1920 by 1080 is held to 1400 by 980.
    const QRect screen = (parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    resize(std::min(1400, screen.width() * 94 / 100), std::min(980, screen.height() * 94 / 100));
}

// Puts together all that stands above the tabs: title and export buttons, banners, the two
// switches and the notice line. It reads data_ and databasePath_, so both must be set before the
// call. The widget has no parent yet; the constructor's layout adopts it.
QWidget* ReportWindow::BuildHeader(const QString& recordTrouble)
{
    auto* header = new QWidget;
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto* top = new QHBoxLayout;
    top->addWidget(TextLabel(QString::fromUtf8("孩子的练习报告"), 24, true), 1);
    auto* csv = new QPushButton(QString::fromUtf8("导出全部记录（表格）…"));
    connect(csv, &QPushButton::clicked, this, [this] { ChooseCsvFile(); });
    auto* pdf = new QPushButton(QString::fromUtf8("打印这一页（存成 PDF）…"));
    connect(pdf, &QPushButton::clicked, this, [this] { ChoosePdfFile(); });
    // Without a record that could be read there is nothing to export, so both buttons stay grey
    // for as long as this window is open.
    const bool any = data_.state == ReportData::State::Ready;
    csv->setEnabled(any);
    pdf->setEnabled(any);
    top->addWidget(csv);
    top->addWidget(pdf);
    layout->addLayout(top);

    // The order here is the order on screen: the state of the record, then the running game's
    // trouble, then the notes about the record's contents.
    for (const QString& state : QStringList{StateText(data_.state), recordTrouble} + RecordNotes(data_)) {
        if (state.isEmpty())
            continue;
        QLabel* banner = TextLabel(state, 16, true);
        banner->setStyleSheet(QStringLiteral("background: #FFF1C9; border-radius: 6px; padding: 8px;"));
        layout->addWidget(banner);
    }

    const QString movedAside = ReadOptionText(databasePath_, Sql(kMovedAsideOption));
    if (!movedAside.isEmpty())
        layout->addWidget(MovedAsideBanner(movedAside));

    leanSwitch_ = new QCheckBox(QString::fromUtf8("多练做错过的题"));
    leanSwitch_->setFont(ReportFont(15, true));
    // Set before the signal is connected; otherwise showing the stored choice would count as a
    // toggle, write it again and put up a notice. The fill switch below keeps the same order.
    leanSwitch_->setChecked(ReadLeanPractice(databasePath_));
    leanSwitch_->setEnabled(!data_.newerFormat); // that record is only read
    connect(leanSwitch_, &QCheckBox::toggled, this, [this](bool on) { LeanSwitchToggled(on); });
    QLabel* leanWhy = TextLabel(QString::fromUtf8("打开后，出题时多出孩子最近常错的那几种题，做错的题隔两道会再出一次，再错就再出一次。"
                                                  "关着时和原来一样出题。"),
                                13);
    leanWhy->setStyleSheet(QStringLiteral("color: %1;").arg(kMutedText.name()));
    auto* lean = new QHBoxLayout;
    lean->addWidget(leanSwitch_);
    lean->addWidget(leanWhy, 1);
    layout->addLayout(lean);

    fillSwitch_ = new QCheckBox(QString::fromUtf8("画面铺满屏幕"));
    fillSwitch_->setFont(ReportFont(15, true));
    fillSwitch_->setChecked(ReadFillScreen(databasePath_));
    connect(fillSwitch_, &QCheckBox::toggled, this, [this](bool on) { FillSwitchToggled(on); });
    QLabel* fillWhy = TextLabel(QString::fromUtf8("打开时，游戏在大屏幕上整个放大，铺满屏幕；关着时保持原来的大小。"
                                                  "下次打开游戏时起作用。"),
                                13);
    fillWhy->setStyleSheet(QStringLiteral("color: %1;").arg(kMutedText.name()));
    auto* fill = new QHBoxLayout;
    fill->addWidget(fillSwitch_);
    fill->addWidget(fillWhy, 1);
    layout->addLayout(fill);

    notice_ = TextLabel(QString(), 14);
    // Takes no room until Say has something to tell.
    notice_->hide();
    layout->addWidget(notice_);
    return header;
}

// Stays on every opening of the report until a parent says it was seen.
QWidget* ReportWindow::MovedAsideBanner(const QString& fileName)
{
    auto* banner = new QWidget;
    banner->setObjectName(QStringLiteral("MovedAside"));
    // The rule names this one widget, so the labels and the button inside do not each draw the
    // yellow box again.
    banner->setStyleSheet(QStringLiteral("QWidget#MovedAside { background: #FFF1C9; border-radius: 6px; }"));
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(8, 6, 8, 6);
    row->addWidget(TextLabel(QString::fromUtf8("练习记录的文件坏过一次，旧文件已改名保存为 %1（在游戏的 Set 文件夹里），"
                                               "新的记录从那以后开始，所以那以前做的题不在下面的数字里。")
                                 .arg(fileName),
                             15, true),
                   1);
    auto* seen = new QPushButton(QString::fromUtf8("知道了"));
    // The banner goes only once the option has been written. If the write fails it stays, with the
    // reason in the notice line, since it would be back at the next opening anyway.
    connect(seen, &QPushButton::clicked, this, [this, banner] {
        if (WriteOptionText(databasePath_, Sql(kMovedAsideOption), QStringLiteral("")))
            banner->hide();
        else
            Say(QString::fromUtf8("没能记下“知道了”：练习记录现在写不进去。"), true);
    });
    row->addWidget(seen, 0, Qt::AlignVCenter);
    return banner;
}

// Fills a player's tab the first time it is shown, so opening the report does not build every
// player's pages. It runs on each change of tab and may be called again for the same one.
void ReportWindow::BuildPlayerTab(int index)
{
    if (index < 0 || index >= data_.players.size())
        return;
    QWidget* holder = playerTabs_->widget(index);
    // Already built: a second set of pages would be stacked under the first.
    if (!holder->layout()->isEmpty())
        return;
    const PlayerReport& report = data_.players[index];
    auto* pages = new QTabWidget;
    pages->setFont(ReportFont(15));
    pages->setDocumentMode(true);
    // An unreadable record gets one page that says so, and no 错题本. With no record yet, the normal
    // pages are still built.
    if (data_.state == ReportData::State::Unreadable) {
        pages->addTab(Scrolled(UnreadablePage(report)), QString::fromUtf8("练习情况"));
    } else {
        pages->addTab(Scrolled(PlayerOverview(report)), QString::fromUtf8("练习情况"));
        pages->addTab(Scrolled(MistakeBookPage(report)),
                      QString::fromUtf8("错题本（%1）").arg(report.mistakeBookTotal));
    }
    // This also marks the tab as built for the check above.
    holder->layout()->addWidget(pages);
}

// Only asks for the place; ExportCsvTo does the work and can be called without a dialog.
// Cancelling gives an empty path, and then nothing happens and the notice stays as it was.
void ReportWindow::ChooseCsvFile()
{
    const QString path = QFileDialog::getSaveFileName(this, QString::fromUtf8("导出全部练习记录"),
                                                      QDir::home().filePath(QString::fromUtf8("练习记录.csv")),
                                                      QString::fromUtf8("表格 (*.csv)"));
    if (!path.isEmpty())
        ExportCsvTo(path);
}

void ReportWindow::ChoosePdfFile()
{
    const int index = playerTabs_->currentIndex();
    if (index < 0)
        return;
    const QString player = FileNamePart(PlayerName(data_.players[index]));
    // The name may have lost all its characters in FileNamePart; the plain title then stands
    // alone, without a dangling dash.
    const QString name = player.isEmpty() ? QString::fromUtf8("家长报告.pdf")
                                          : QString::fromUtf8("家长报告-%1.pdf").arg(player);
    const QString path = QFileDialog::getSaveFileName(this, QString::fromUtf8("存成 PDF"), QDir::home().filePath(name),
                                                      QString::fromUtf8("PDF 文件 (*.pdf)"));
    if (!path.isEmpty())
        ExportPdfTo(path);
}

// Exports the record at databasePath_, for all players and not just the tab in view. Each outcome
// has its own message and there is no default, so a new CsvExport value needs a case here or the
// parent would be told nothing.
void ReportWindow::ExportCsvTo(const QString& path)
{
    switch (ExportRecordCsv(databasePath_, path)) {
    case CsvExport::Written:
        Say(QString::fromUtf8("全部记录已存到 %1").arg(QDir::toNativeSeparators(path)), false);
        return;
    case CsvExport::NoRecord:
        Say(QString::fromUtf8("还没有练习记录，没有可以导出的内容。"), true);
        return;
    case CsvExport::Unreadable:
        Say(QString::fromUtf8("练习记录现在读不出来，没有导出。"), true);
        return;
    case CsvExport::WriteFailed:
        Say(QString::fromUtf8("没能写入 %1（文件夹可能不能写，或者磁盘满了）。").arg(QDir::toNativeSeparators(path)),
            true);
        return;
    }
}

// Prints the player whose tab is in front. The figures are those loaded when the window opened,
// while the date is that of the export.
void ReportWindow::ExportPdfTo(const QString& path)
{
    // Checked here as well as in ChoosePdfFile, because this method is public and can be called
    // directly; -1 means there are no tabs.
    const int index = playerTabs_->currentIndex();
    if (index < 0)
        return;
    if (WriteReportPdf(data_.players[index], QDate::currentDate(), path))
        Say(QString::fromUtf8("报告已存到 %1，可以打开后打印。").arg(QDir::toNativeSeparators(path)), false);
    else
        Say(QString::fromUtf8("没能写入 %1（文件夹可能不能写，或者磁盘满了）。").arg(QDir::toNativeSeparators(path)),
            true);
}

// Stores the choice at once, with no separate step to confirm it. The checkbox has already changed
// by the time this runs, so a failed write has to turn it back.
void ReportWindow::LeanSwitchToggled(bool on)
{
    if (WriteLeanPractice(databasePath_, on)) {
        Say(on ? QString::fromUtf8("已打开：下一道题起多练做错过的题。")
               : QString::fromUtf8("已关闭：出题和原来一样。"),
            false);
        return;
    }
    // The switch shows what is stored, not what was asked for.
    const QSignalBlocker quiet(leanSwitch_);
    // With signals blocked, turning it back does not call this method again; that call would try
    // to write the opposite choice and replace the failure message below.
    leanSwitch_->setChecked(!on);
    Say(QString::fromUtf8("这个选择没能保存：练习记录现在写不进去。游戏照常出题。"), true);
}

void ReportWindow::FillSwitchToggled(bool on)
{
    if (WriteFillScreen(databasePath_, on)) {
        Say(on ? QString::fromUtf8("已打开：下次打开游戏时画面铺满屏幕。")
               : QString::fromUtf8("已关闭：下次打开游戏时画面保持原来的大小。"),
            false);
        return;
    }
    // Holds until the method returns, so putting the box back stays silent, as for the other
    // switch: a failed turn to on ends unchecked, with one message.
    const QSignalBlocker quiet(fillSwitch_);
    fillSwitch_->setChecked(!on);
    Say(QString::fromUtf8("这个选择没能保存：练习记录现在写不进去。"), true);
}

// Shows the result of the latest action in the one notice line, red for trouble and green
// otherwise. A new text replaces the old one, and the line stays visible from the first message
// on.
void ReportWindow::Say(const QString& text, bool trouble)
{
    notice_->setText(text);
    notice_->setStyleSheet(QStringLiteral("color: %1;").arg(trouble ? kWrongColor.name() : QStringLiteral("#2E7D32")));
    notice_->show();
}
