// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mistakes/Mistake.h"

#include <QChar>
#include <QString>

// How the report words a problem and an answer, in plain Chinese.

// "个位", "十位", "百位", "千位".
QString ColumnName(int column);
// "35 + 48", "52 - 7".
QString ProblemText(QChar operation, int first, int second);
// "十位写了 7" for a column answer, "写了 73" for a whole answer (column -1).
QString GivenText(int column, int given);
// "35 + 48：十位写了 7": an example shown under the mistake's name, so
// without it.
QString MistakeExample(QChar operation, int first, int second, int column, int given);
// "83%", of `part` out of `whole`; "—" when there is nothing to count.
QString PercentText(int part, int whole);
// A mistake's short name and its explanation for parents.
QString MistakeNameText(Mistake mistake);
QString MistakeExplanationText(Mistake mistake);
