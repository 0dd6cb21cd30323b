// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ArtManifest.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

// Turns the list's entries into render jobs, in file order, throwing if the file cannot be opened
// or an entry does not have exactly four fields.
std::vector<PictureJob> ReadArtManifest(const QString& artFolder)
{
    QFile file(artFolder + "/pictures.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + file.fileName().toStdString());
    std::vector<PictureJob> jobs;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        // Only a leading # makes a comment, so a colour such as #ff00ff can stand in a later
        // field.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Without the trim above, blanks at either end would split off empty fields and upset the
        // count.
        const QStringList fields = line.split(QRegularExpression("\\s+"));
        if (fields.size() != 4)
            throw std::runtime_error("pictures.txt: not four fields: " + line.toStdString());
        PictureJob job;
        job.output = fields[0];
        job.source = artFolder + "/" + fields[1];
        // The match is case-sensitive: anything but "none" turns keying on.
        job.keyed = fields[2] != "none";
        if (job.keyed)
            job.key = QColor(fields[2]);
        job.matte = QColor(fields[3]);
        jobs.push_back(job);
    }
    return jobs;
}
