// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextMasks.h"

#include "platform/Fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

using MaskKey = std::tuple<std::string, int, double, bool, std::string>;

// Texts on the board are few (digits, signs, notes); the bound only guards
// against a caller that draws ever new texts.
constexpr size_t kMaxMasks = 512;

// Works from alpha alone. A mask without ink keeps inkLeft and inkRight at their equal defaults.
void FindInk(TextMask& mask)
{
    int first = mask.shape.width();
    int end = 0;
    for (int y = 0; y < mask.shape.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.shape.constScanLine(y));
        for (int x = 0; x < mask.shape.width(); ++x)
            if (qAlpha(row[x]) != 0) {
                first = std::min(first, x);
                end = std::max(end, x + 1);
            }
    }
    if (first < end) {
        // With left at -2 and ink in columns 3 to 7, end is 8, so inkLeft becomes 1 and inkRight
        // 6.
        mask.inkLeft = mask.left + first;
        mask.inkRight = mask.left + end;
    }
}

TextMask Render(const std::string& family, int points, double scale, bool smooth, const std::string& text)
{
    RegisterFontStandIns();
    QFont font(QString::fromStdString(family));
    if (scale == 1)
        font.setPointSize(points);
    else
        font.setPointSizeF(points * scale);
    if (!smooth)
        font.setStyleStrategy(QFont::NoAntialias);
    const QString shown = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // Metrics of a 96-dpi image, as the pictures have.
    QImage probe(1, 1, QImage::Format_ARGB32);
    const QFontMetrics metrics(font, &probe);
    // Measured from the pen's start on the baseline, so top is normally negative; the margin
    // leaves room for smoothed edges.
    const QRect bounds = metrics.boundingRect(shown).adjusted(-2, -2, 2, 2);
    TextMask mask;
    mask.shape = QImage(bounds.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, which FindInk would take for ink.
    mask.shape.fill(Qt::transparent);
    mask.left = bounds.left();
    // Moves the origin from the baseline to the top of the line: an ascent of 12 and a bounds top
    // of -11 give 1.
    mask.top = metrics.ascent() + bounds.top();
    mask.advance = metrics.horizontalAdvance(shown);
    {
        // The block ends the painter before the shape is read and returned.
        QPainter painter(&mask.shape);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(-bounds.left(), -bounds.top(), shown);
    }
    FindInk(mask);
    return mask;
}

// The masks of the window's thread, where the board is drawn.
std::map<MaskKey, TextMask>& Masks()
{
    static std::map<MaskKey, TextMask> masks;
    return masks;
}

} // namespace

// The reference lasts only until the map is cleared or its entry replaced, so a later call that
// misses can end it.
const TextMask& MaskOf(const std::string& family, int points, double scale, bool smooth, const std::string& text)
{
    std::map<MaskKey, TextMask>& masks = Masks();
    MaskKey key{family, points, scale, smooth, text};
    auto found = masks.find(key);
    if (found != masks.end())
        return found->second;
    if (masks.size() >= kMaxMasks)
        masks.clear();
    return masks.emplace(std::move(key), Render(family, points, scale, smooth, text)).first->second;
}

// Leaves the shared map alone, which is what lets it run off the window's thread.
RenderedTexts RenderTexts(const std::string& family, int points, double scale, bool smooth,
                          const std::vector<std::string>& texts)
{
    RenderedTexts rendered{family, points, scale, smooth, {}};
    for (const std::string& text : texts)
        rendered.masks.emplace_back(text, Render(family, points, scale, smooth, text));
    return rendered;
}

void KeepTextMasks(RenderedTexts rendered)
{
    std::map<MaskKey, TextMask>& masks = Masks();
    // Texts already kept are counted twice here, so this may clear early: 500 kept and 20 new
    // leave just the 20.
    if (masks.size() + rendered.masks.size() > kMaxMasks)
        masks.clear();
    for (auto& [text, mask] : rendered.masks)
        masks.insert_or_assign(
            MaskKey{rendered.family, rendered.points, rendered.scale, rendered.smooth, std::move(text)},
            std::move(mask));
}
