// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/RecordConnection.h"

#include <QFileInfo>
#include <QSqlQuery>

#include <atomic>

namespace {

// Opens a SQLite database under a connection name drawn from a process-wide atomic counter, and on
// destruction closes it and takes that name out of Qt's registry again.
QString NewConnectionName()
{
    static std::atomic<int> next{0};
    return QStringLiteral("practice_record_%1").arg(next++);
}

} // namespace

RecordConnection::RecordConnection(const QString& path, Mode mode) : name_(NewConnectionName())
{
    if (mode == Mode::ReadOnly && !QFileInfo(path).isFile())
        return;
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(path);
    // A game writing at the same moment holds its lock only for one answer.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=500");
    if (mode == Mode::ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db_.setConnectOptions(options);
    open_ = db_.open();
}

RecordConnection::~RecordConnection()
{
    const bool added = db_.isValid();
    db_.close();
    // removeDatabase expects that no QSqlDatabase still refers to the connection, so the member
    // lets go of its handle first.
    db_ = QSqlDatabase();
    if (added)
        QSqlDatabase::removeDatabase(name_);
}
