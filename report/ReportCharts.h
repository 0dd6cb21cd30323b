// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct PlayerReport;
class QWidget;

// The report's four charts for one player. Each is a chart, or a sentence
// saying why there is nothing to draw yet.
QWidget* SolvedPerDayChart(const PlayerReport& report);
QWidget* RightFirstTimeChart(const PlayerReport& report);
QWidget* TimePerProblemChart(const PlayerReport& report);
QWidget* HintUseChart(const PlayerReport& report);
