// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SortedListBox.h"

#include "platform/Gbk.h"

#include <QByteArray>
#include <QStyledItemDelegate>

namespace {

constexpr int kLineRole = Qt::UserRole;

// Rows of one fixed height, whatever the font's line height, drawn without
// the focus frame.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(QObject* parent, int height) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

    // No focus frame on a row: a framed row that is not selected looks
    // chosen, yet the arrows move only a selected row.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem unframed(option);
        unframed.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, unframed, index);
    }

private:
    int height_;
};

std::string LineOf(const QListWidgetItem* item)
{
    const QByteArray bytes = item->data(kLineRole).toByteArray();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

} // namespace

SortedListBox::SortedListBox(QWidget* parent, int itemHeight) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(this, itemHeight));
}

void SortedListBox::SetLines(const Lines& lines)
{
    clear();
    for (const std::string& line : lines)
        AddLine(line);
}

Lines SortedListBox::AllLines() const
{
    Lines lines;
    for (int row = 0; row < count(); ++row)
        lines.push_back(LineOf(item(row)));
    return lines;
}

void SortedListBox::AddLine(const std::string& line)
{
    // After any equal lines, so equal lines keep the order they came in.
    int row = 0;
    while (row < count() && !(line < LineOf(item(row))))
        ++row;
    auto* entry = new QListWidgetItem(FromGbk(line));
    entry->setData(kLineRole, QByteArray(line.data(), qsizetype(line.size())));
    insertItem(row, entry);
}

std::optional<std::string> SortedListBox::TakeSelected()
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    QListWidgetItem* taken = takeItem(row(selected.front()));
    std::string line = LineOf(taken);
    delete taken;
    // Taking the selected row would otherwise select its neighbour.
    setCurrentItem(nullptr);
    clearSelection();
    return line;
}
