#include "art/ArtManifest.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

std::vector<ArtSpec> ReadArtManifest(const QString& artFolder)
{
    QFile file(artFolder + "/pictures.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + file.fileName().toStdString());
    std::vector<ArtSpec> specs;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = line.split(QRegularExpression("\\s+"));
        if (fields.size() != 4)
            throw std::runtime_error("pictures.txt: not four fields: " + line.toStdString());
        ArtSpec spec;
        spec.output = fields[0];
        spec.source = artFolder + "/" + fields[1];
        spec.keyed = fields[2] != "none";
        if (spec.keyed)
            spec.key = QColor(fields[2]);
        spec.matte = QColor(fields[3]);
        specs.push_back(spec);
    }
    return specs;
}
