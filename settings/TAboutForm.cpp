// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TAboutForm.h"

#include "common/WebSite.h"
#include "platform/ErrorBox.h"
#include "platform/WebLink.h"
#include "settings/LinkLabel.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

QFont ArialFont(int pixelSize, bool bold)
{
    QFont font("Arial");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Labels take the size of their text, placed by their top-left corner.
template <typename Label>
Label* Placed(Label* label, const char* name, const QFont& font, int left, int top)
{
    label->setObjectName(name);
    label->setFont(font);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// The link says what it opens: the maker's site, or the page for parents
// that comes with the game, cut in the middle where the path is long.
QString WebLinkText(const QFont& font, int width)
{
    const QString label = QString::fromUtf8(WebSiteIsLocal() ? "说明：    " : "网址：    ");
    const QFontMetrics metrics(font);
    return label + metrics.elidedText(QString::fromStdString(WebSiteShown()), Qt::ElideMiddle,
                                      width - metrics.horizontalAdvance(label));
}

} // namespace

TAboutForm::TAboutForm(QWidget* parent) : DialogForm(parent, QString::fromUtf8("关于"), 417, 254)
{
    setObjectName("AboutForm");
    // The title is much narrower than its designed box; centred in that box
    // it stands above the lines below it.
    Label1 = new QLabel(QString::fromUtf8("算术乐园"), this);
    Label1->setObjectName("Label1");
    Label1->setFont(ArialFont(29, true));
    Label1->setAlignment(Qt::AlignCenter);
    PlaceFitting(Label1, {24, 24, 372, 34});

    Label5 = Placed(new QLabel(QString::fromUtf8("祝您孩子早日成材！"), this), "Label5", ArialFont(16, true), 128, 80);
    SetTextColour(Label5, Qt::black);
    Label2 = Placed(new QLabel(QString::fromUtf8("类型：免费软件"), this), "Label2", font(), 88, 120);
    Label3 = Placed(new QLabel(QString::fromUtf8("开发者：Qorvane"), this), "Label3", font(), 208, 120);

    QFont linkFont = ArialFont(12, false);
    linkFont.setUnderline(true);
    Label4 = Placed(new LinkLabel(WebLinkText(linkFont, width() - 104 - 16), this), "Label4", linkFont, 104, 160);
    Label4->setToolTip(QString::fromStdString(WebSiteShown()));
    SetTextColour(Label4, Qt::blue);
    Label4->setCursor(Qt::PointingHandCursor);

    Button1 = new QPushButton(QString::fromUtf8("关闭"), this);
    Button1->setObjectName("Button1");
    Button1->setAutoDefault(false);
    Button1->setGeometry(320, 200, 75, 25);

    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Label4, &LinkLabel::clicked, this, [this] { Guarded([this] { Label4Click(); }); });
}

void TAboutForm::Button1Click()
{
    reject();
}

void TAboutForm::Label4Click()
{
    OpenWebAddress(WebSiteAddress());
}
