// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextFile.h"

#include <QListWidget>

#include <optional>
#include <string>

// A single-selection list box whose items are lines of a settings file. Each
// item keeps the line's own GBK bytes, shows them as text, and takes its
// place in ascending byte order, so a line moves between lists and back to
// its file unchanged, byte for byte.
class SortedListBox : public QListWidget {
    Q_OBJECT

public:
    SortedListBox(QWidget* parent, int itemHeight);

    // Empties the list, then adds each line at its sorted place.
    void SetLines(const Lines& lines);
    // The lines in the order shown.
    Lines AllLines() const;
    void AddLine(const std::string& line);
    // Removes the selected item and gives its line; nothing when no item is
    // selected. Afterwards no item is selected.
    std::optional<std::string> TakeSelected();
};
