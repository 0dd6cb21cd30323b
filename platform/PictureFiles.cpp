// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PictureFiles.h"

#include "platform/AppError.h"
#include "platform/PixelScale.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace {

std::string ReadAll(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError("Cannot open file " + path);
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// The file at `path` as a string, "" when it cannot be read.
QByteArray ReadSmall(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(256).trimmed();
}

QString& KeptFolder()
{
    static QString folder;
    return folder;
}

QByteArray Sha1Hex(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())),
                                    QCryptographicHash::Sha1)
        .toHex();
}

// The version drawn at the smallest kept factor that reaches `scale` (else
// the largest), when it was drawn for the picture whose SHA-1 is `hash`;
// "" when none is.
QString DrawnVersion(const std::string& path, const QByteArray& hash, double scale)
{
    int factor = kPictureFactors[std::size(kPictureFactors) - 1];
    for (int f : kPictureFactors)
        if (f >= scale - 0.01) {
            factor = f;
            break;
        }
    const QString file = QString::fromStdString(path);
    const qsizetype slash = file.lastIndexOf('/');
    const QString version = file.left(slash + 1) + QStringLiteral("@%1x/").arg(factor) + file.mid(slash + 1);
    const QByteArray drawnFor = ReadSmall(version + QStringLiteral(".sha1"));
    if (drawnFor.isEmpty())
        return {};
    return hash == drawnFor.toLower() ? version : QString();
}

// The name a scaled picture is kept under: the picture's SHA-1 first, then
// what it was scaled from (the version's size and time, changed by any new
// version) and to.
QString KeptName(const QByteArray& hash, const QString& version, int width, int height, bool keyed)
{
    const QFileInfo from(version);
    const qint64 stamp = version.isEmpty() ? 0 : from.lastModified().toMSecsSinceEpoch();
    return QStringLiteral("%1-%2-%3-%4x%5%6.pixels")
        .arg(QLatin1String(hash))
        .arg(version.isEmpty() ? 0 : from.size())
        .arg(stamp)
        .arg(width)
        .arg(height)
        .arg(keyed ? QStringLiteral("k") : QString());
}

// Keeps `picture` as `name` in the folder, in place of the picture's other
// scales; whatever fails leaves nothing half written.
void Keep(const Bitmap& picture, const QString& name)
{
    QDir folder(KeptFolder());
    if (!folder.mkpath(QStringLiteral(".")))
        return;
    QSaveFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || !picture.SaveRaw(file) || !file.commit())
        return;
    const QString sameKind = name.left(name.indexOf('-') + 1) + QStringLiteral("*.pixels");
    for (const QString& other : folder.entryList({sameKind}, QDir::Files))
        if (other != name)
            folder.remove(other);
}

// The picture's size from its header, without reading its pixels.
QSize HeaderSize(const std::string& bytes)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

// The picture at `width` x `height`: shrunk from its drawn version where
// there is a sound one, else scaled from its own pixels.
Bitmap ScaledPicture(const std::string& bytes, const QString& version, int width, int height, double scale,
                     bool keyed)
{
    if (!version.isEmpty()) {
        try {
            return Bitmap::LoadScaled(version.toStdString(), width, height, keyed);
        } catch (const AppError&) {
            // A damaged version: the picture itself serves.
        }
    }
    const Bitmap picture = Bitmap::Decode(bytes);
    return picture.Scaled(ToPixels(picture.Width(), scale), ToPixels(picture.Height(), scale), keyed);
}

} // namespace

Bitmap LoadPictureAt(const std::string& path, double scale, bool keyed)
{
    if (scale == 1)
        return Bitmap::Load(path);
    const std::string bytes = ReadAll(path);
    const QSize size = HeaderSize(bytes);
    const int width = ToPixels(size.width(), scale);
    const int height = ToPixels(size.height(), scale);
    const QByteArray hash = Sha1Hex(bytes);
    const QString version = size.isValid() ? DrawnVersion(path, hash, scale) : QString();
    const QString kept = KeptFolder().isEmpty() || !size.isValid()
                             ? QString()
                             : KeptName(hash, version, width, height, keyed);
    if (!kept.isEmpty()) {
        const QString keptPath = QDir(KeptFolder()).filePath(kept);
        // A damaged copy is scaled again, and kept anew.
        if (std::optional<Bitmap> picture = Bitmap::LoadRaw(keptPath.toStdString(), width, height))
            return std::move(*picture);
    }
    const Bitmap picture = ScaledPicture(bytes, version, width, height, scale, keyed);
    if (!kept.isEmpty())
        Keep(picture, kept);
    return picture;
}

void KeepScaledPicturesIn(const std::string& folder)
{
    KeptFolder() = QString::fromStdString(folder);
}
