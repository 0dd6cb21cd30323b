// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>

// One Qt SQL connection to the practice record, with a name of its own so
// that several can be open at once; closed and removed when it goes.
class RecordConnection {
public:
    enum class Mode { ReadOnly, ReadWrite };
    // ReadOnly never creates the file; ReadWrite does when it is missing.
    RecordConnection(const QString& path, Mode mode);
    ~RecordConnection();
    RecordConnection(const RecordConnection&) = delete;
    RecordConnection& operator=(const RecordConnection&) = delete;

    bool IsOpen() const { return open_; }
    QSqlDatabase& Database() { return db_; }

private:
    QString name_;
    QSqlDatabase db_;
    bool open_ = false;
};
