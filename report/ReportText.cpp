// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportText.h"

// Turns numbers and mistake values into the report's Chinese wording, longer phrases being put
// together from shorter ones: MistakeExample joins ProblemText and GivenText, and GivenText takes
// its place name from ColumnName. Columns count from 0 at the units, so column 4, past the named
// ones, gives 第5位.
QString ColumnName(int column)
{
    static const char* const names[] = {"个位", "十位", "百位", "千位"};
    if (column >= 0 && column < 4)
        return QString::fromUtf8(names[column]);
    return QStringLiteral("第%1位").arg(qint64(column) + 1);
}

QString ProblemText(QChar operation, int first, int second)
{
    return QStringLiteral("%1 %2 %3").arg(first).arg(operation).arg(second);
}

QString GivenText(int column, int given)
{
    if (column < 0)
        return QStringLiteral("写了 %1").arg(given);
    return QStringLiteral("%1写了 %2").arg(ColumnName(column)).arg(given);
}

QString MistakeExample(QChar operation, int first, int second, int column, int given)
{
    return QStringLiteral("%1：%2").arg(ProblemText(operation, first, second), GivenText(column, given));
}

QString PercentText(int part, int whole)
{
    if (whole <= 0)
        return QStringLiteral("—");
    // 5 of 6 is 83.33, shown as 83%; 100.0 keeps the division from dropping the fraction.
    return QStringLiteral("%1%").arg(qRound(100.0 * part / whole));
}

namespace {

QString FromUtf8View(std::string_view text)
{
    // A string_view need not end in a null, so its length goes along.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString MistakeNameText(Mistake mistake)
{
    return FromUtf8View(MistakeName(mistake));
}

QString MistakeExplanationText(Mistake mistake)
{
    return FromUtf8View(MistakeExplanation(mistake));
}
