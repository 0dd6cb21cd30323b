// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Writes at `path` what `picture.Save` writes, first changed by `damage`
// (when given): a kept copy for a test to read back, sound or damaged.
template <class Picture>
void WriteSavedCopy(const Picture& picture, const std::string& path,
                    const std::function<void(QByteArray&)>& damage = {})
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.Save(buffer));
    QByteArray bytes = buffer.data();
    if (damage)
        damage(bytes);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}
