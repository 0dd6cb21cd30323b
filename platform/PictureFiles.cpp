// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PictureFiles.h"

#include "platform/AppError.h"
#include "platform/PixelScale.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>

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

// The version drawn at the smallest kept factor that reaches `scale` (else
// the largest), when it was drawn for these very bytes; "" when none is.
QString DrawnVersion(const std::string& path, const std::string& bytes, double scale)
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
    const QByteArray hash = QCryptographicHash::hash(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())),
                                                     QCryptographicHash::Sha1)
                                .toHex();
    return hash == drawnFor.toLower() ? version : QString();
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

} // namespace

Bitmap LoadPictureAt(const std::string& path, double scale, bool keyed)
{
    if (scale == 1)
        return Bitmap::Load(path);
    const std::string bytes = ReadAll(path);
    const QSize size = HeaderSize(bytes);
    const int width = ToPixels(size.width(), scale);
    const int height = ToPixels(size.height(), scale);
    const QString version = size.isValid() ? DrawnVersion(path, bytes, scale) : QString();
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
