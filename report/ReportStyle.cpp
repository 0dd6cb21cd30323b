// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportStyle.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

// Builds the fonts, labels and cards the report is made of; Card makes its title with TextLabel,
// which takes its font from ReportFont, so a change here reaches them all.
QFont ReportFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* TextLabel(const QString& text, int pixels, bool bold, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(ReportFont(pixels, bold));
    label->setWordWrap(true);
    // A name with < or & in it appears as typed instead of being read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* Card(const QString& title, QWidget* body)
{
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("ReportCard"));
    // QLabel is a QFrame too; the object name keeps the border off labels inside.
    card->setStyleSheet(QStringLiteral("QFrame#ReportCard { background: %1; border: 1px solid #E3DCCB;"
                                       " border-radius: 8px; }")
                            .arg(kCardColor.name()));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(4);
    layout->addWidget(TextLabel(title, 16, true));
    layout->addWidget(body, 1);
    return card;
}
