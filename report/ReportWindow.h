// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/ReportData.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QTabWidget;

// The parents' report: a tab for each player with the overview and the
// 错题本, the exports, and the switch that lets practice lean towards the
// problems the child got wrong. A player's tab is built when first shown.
class ReportWindow : public QDialog {
public:
    // `recordTrouble`: what the running game met keeping the record, shown
    // as it is; empty when all is well.
    ReportWindow(const QString& databasePath, const QStringList& ledgerPlayers, QWidget* parent = nullptr,
                 const QString& recordTrouble = QString());

    const ReportData& Data() const { return data_; }
    QTabWidget* PlayerTabs() const { return playerTabs_; }
    QCheckBox* LeanSwitch() const { return leanSwitch_; }
    QCheckBox* FillSwitch() const { return fillSwitch_; }
    QLabel* Notice() const { return notice_; }

    void ExportCsvTo(const QString& path);
    void ExportPdfTo(const QString& path);

private:
    QWidget* BuildHeader(const QString& recordTrouble);
    QWidget* MovedAsideBanner(const QString& fileName);
    void BuildPlayerTab(int index);
    void ChooseCsvFile();
    void ChoosePdfFile();
    void LeanSwitchToggled(bool on);
    void FillSwitchToggled(bool on);
    void Say(const QString& text, bool trouble);

    QString databasePath_;
    ReportData data_;
    QTabWidget* playerTabs_ = nullptr;
    QCheckBox* leanSwitch_ = nullptr;
    QCheckBox* fillSwitch_ = nullptr;
    QLabel* notice_ = nullptr;
};
