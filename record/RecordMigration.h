// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QSqlDatabase;
class QSqlError;

// Brings an open practice record of any older schema version (0 for a new or
// empty file) up to kRecordSchemaVersion, one version at a time, each step in
// a transaction of its own. A newer version is left alone: versions only add.
// The error of a step that failed (the steps before it stay done), or no error.
QSqlError MigrateRecord(QSqlDatabase& db);

// The record's PRAGMA user_version, or -1 when it cannot be read.
int RecordVersion(QSqlDatabase& db);
