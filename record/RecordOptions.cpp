// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/RecordOptions.h"

#include <QFileInfo>
#include <QMetaType>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

// Reads and writes single text values in the options table, allowing for several rows under one
// key. Reading takes the row with the highest rowid; writing deletes the key's rows and then
// inserts one. ReadRecordOption wraps ReadOption in a short-lived read-only connection of its own,
// while the other two work on the caller's connection.
std::optional<QString> ReadOption(QSqlDatabase& db, const QString& key)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT value FROM options WHERE key = ? ORDER BY rowid DESC LIMIT 1"));
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return std::nullopt;
    const QVariant value = query.value(0);
    if (value.isNull() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

bool WriteOption(QSqlDatabase& db, const QString& key, const QString& value)
{
    // Delete and insert stand or fall together: when the insert fails, the rollback brings the old
    // rows back.
    if (!db.transaction())
        return false;
    QSqlQuery remove(db);
    remove.prepare(QStringLiteral("DELETE FROM options WHERE key = ?"));
    remove.addBindValue(key);
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO options (key, value) VALUES (?, ?)"));
    insert.addBindValue(key);
    insert.addBindValue(value);
    if (!remove.exec() || !insert.exec()) {
        db.rollback();
        return false;
    }
    return db.commit();
}

std::optional<std::string> ReadRecordOption(const std::string& recordPath, std::string_view key)
{
    const QString path = QString::fromStdString(recordPath);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const QString name = QStringLiteral("record-options");
    std::optional<std::string> value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=20"));
        if (db.open()) {
            if (const auto text = ReadOption(db, QString::fromUtf8(key.data(), qsizetype(key.size()))))
                value = text->toStdString();
        }
    }
    // Qt wants the connection's handles and queries gone before its name is removed, hence the
    // braces that end `db` first. The text is copied out into `value` beforehand.
    QSqlDatabase::removeDatabase(name);
    return value;
}
