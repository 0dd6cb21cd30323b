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

#include <cstdint>
#include <functional>
#include <optional>

namespace {

// The file's bytes, or its first `most`.
std::string ReadAll(const std::string& path, qint64 most = -1)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError("Cannot open file " + path);
    const QByteArray bytes = most < 0 ? file.readAll() : file.read(most);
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

// How kept copies end: whole pixels, a sparse picture's runs, or a
// run-length picture's.
const QString kWholeForm = QStringLiteral(".pixels");
const QString kRunsForm = QStringLiteral(".runs");
const QString kRunLengthForm = QStringLiteral(".rle");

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

// Where the version drawn at the smallest kept factor that reaches `scale`
// (else the largest) would be; none at scale 1, where the picture serves.
QString VersionPath(const std::string& path, double scale)
{
    if (scale == 1)
        return {};
    int factor = kPictureFactors[std::size(kPictureFactors) - 1];
    for (int f : kPictureFactors)
        if (f >= scale - 0.01) {
            factor = f;
            break;
        }
    const QString file = QString::fromStdString(path);
    const qsizetype slash = file.lastIndexOf('/');
    return file.left(slash + 1) + QStringLiteral("@%1x/").arg(factor) + file.mid(slash + 1);
}

// The version at `version`, when it was drawn for these very bytes; ""
// when it was not.
QString DrawnVersion(const QString& version, const std::string& bytes)
{
    const QByteArray drawnFor = ReadSmall(version + QStringLiteral(".sha1"));
    if (drawnFor.isEmpty())
        return {};
    return Sha1Hex(bytes) == drawnFor.toLower() ? version : QString();
}

// The name a scaled picture is kept under, as thumbnails are: which picture
// (its path), then the size and time of it and of its version, then the
// size it was scaled to and the form it is kept in. A picture or version
// replaced since has a later time, and so another name.
QString KeptName(const QFileInfo& picture, const QFileInfo& version, QSize size, const QString& form)
{
    const QByteArray which =
        QCryptographicHash::hash(picture.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex();
    const auto stamp = [](const QFileInfo& file) {
        return file.exists() ? QStringLiteral("%1.%2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch())
                             : QStringLiteral("0");
    };
    return QStringLiteral("%1-%2-%3-%4x%5%6")
        .arg(QLatin1String(which), stamp(picture), stamp(version))
        .arg(size.width())
        .arg(size.height())
        .arg(form);
}

// Keeps what `write` writes as `name` in the folder, in place of the
// picture's other copies of that form, and of its whole pixels where it is
// now kept otherwise; whatever fails leaves nothing half written.
void Keep(const QString& name, const std::function<bool(QIODevice&)>& write)
{
    QDir folder(KeptFolder());
    if (!folder.mkpath(QStringLiteral(".")))
        return;
    QSaveFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit())
        return;
    const QString picture = name.left(name.indexOf('-') + 1);
    QStringList others{picture + QStringLiteral("*") + name.mid(name.lastIndexOf('.'))};
    if (!name.endsWith(kWholeForm))
        others.append(picture + QStringLiteral("*") + kWholeForm);
    for (const QString& other : folder.entryList(others, QDir::Files))
        if (other != name)
            folder.remove(other);
}

uint32_t LittleEndian(const std::string& bytes, size_t at, size_t count)
{
    uint32_t value = 0;
    for (size_t i = count; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The picture's size from its header, without reading its pixels: read
// straight from the header of every flavour with a plain width and height,
// else by Qt's reader (which first looks through every image plugin there is).
QSize HeaderSize(const std::string& bytes)
{
    constexpr size_t kInfoAt = 14; // past the file header
    if (bytes.size() >= kInfoAt + 16 && bytes.compare(0, 2, "BM") == 0) {
        const uint32_t infoSize = LittleEndian(bytes, kInfoAt, 4);
        if (infoSize >= 40 && infoSize <= 124) {
            const auto width = int32_t(LittleEndian(bytes, 18, 4));
            const auto height = int32_t(LittleEndian(bytes, 22, 4)); // negative when stored top down
            if (width > 0 && height != 0 && height != INT32_MIN)
                return QSize(width, height < 0 ? -height : height);
        }
    }
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

// The picture at `scale`: shrunk from its drawn version where there is a
// sound one, else scaled from its own pixels.
Bitmap ScaledPicture(const std::string& path, const QString& versionPath, double scale, bool keyed)
{
    const std::string bytes = ReadAll(path);
    const QSize size = HeaderSize(bytes);
    const QString version = size.isValid() ? DrawnVersion(versionPath, bytes) : QString();
    if (!version.isEmpty()) {
        try {
            return Bitmap::LoadScaled(version.toStdString(), ToPixels(size.width(), scale),
                                      ToPixels(size.height(), scale), keyed);
        } catch (const AppError&) {
            // A damaged version: the picture itself serves.
        }
    }
    const Bitmap picture = Bitmap::Decode(bytes);
    return picture.Scaled(ToPixels(picture.Width(), scale), ToPixels(picture.Height(), scale), keyed);
}

// The picture as drawn at `scale`, read and scaled anew.
Bitmap DrawnAt(const std::string& path, const QString& versionPath, double scale, bool keyed)
{
    return scale == 1 ? Bitmap::Load(path) : ScaledPicture(path, versionPath, scale, keyed);
}

// Where the picture at `path`, drawn at `scale`, is kept in `form`, and its
// size there; none where nothing is kept or its size cannot be read.
struct KeptCopy {
    QString name;
    std::string path;
    QSize size;
    explicit operator bool() const { return !name.isEmpty(); }
};

KeptCopy KeptCopyOf(const std::string& path, const QString& versionPath, double scale, const QString& form)
{
    const QFileInfo file(QString::fromStdString(path));
    if (KeptFolder().isEmpty() || !file.isFile())
        return {};
    // The header alone gives the size; a kept copy needs nothing more.
    const QSize size = HeaderSize(ReadAll(path, 256));
    if (!size.isValid())
        return {};
    const QSize scaled(ToPixels(size.width(), scale), ToPixels(size.height(), scale));
    const QString name = KeptName(file, QFileInfo(versionPath), scaled, form);
    return {name, QDir(KeptFolder()).filePath(name).toStdString(), scaled};
}

// The picture at `scale` in the form `Picture`: read back from the copy kept
// in `form` while it holds, else drawn anew, made into that form and kept.
template <class Picture, class ReadKept, class Make, class Save>
Picture LoadKeptAt(const std::string& path, double scale, bool keyed, const QString& form, const ReadKept& readKept,
                   const Make& make, Save save)
{
    const QString versionPath = VersionPath(path, scale);
    const KeptCopy kept = KeptCopyOf(path, versionPath, scale, form);
    if (kept)
        if (std::optional<Picture> copy = readKept(kept))
            return std::move(*copy);
    Picture picture = make(DrawnAt(path, versionPath, scale, keyed));
    if (kept)
        Keep(kept.name, [&picture, save](QIODevice& file) { return (picture.*save)(file); });
    return picture;
}

} // namespace

Bitmap LoadPictureAt(const std::string& path, double scale, bool keyed)
{
    return LoadKeptAt<Bitmap>(
        path, scale, keyed, (keyed ? QStringLiteral("k") : QString()) + kWholeForm,
        [](const KeptCopy& kept) { return Bitmap::LoadRaw(kept.path, kept.size.width(), kept.size.height()); },
        [](Bitmap picture) { return picture; }, &Bitmap::SaveRaw);
}

SparseBitmap LoadSparsePictureAt(const std::string& path, double scale, std::optional<Rgb> blank)
{
    // The picture's own transparent colour is known only once it is read.
    const QString form = (blank ? QStringLiteral("k-%1").arg(PackRgb(*blank), 8, 16, QLatin1Char('0'))
                                : QStringLiteral("k-own")) + kRunsForm;
    return LoadKeptAt<SparseBitmap>(
        path, scale, true, form,
        [blank](const KeptCopy& kept) {
            return SparseBitmap::LoadKept(kept.path, kept.size.width(), kept.size.height(), blank);
        },
        [blank](const Bitmap& picture) {
            return SparseBitmap(picture, blank ? *blank : picture.Height() > 0 ? picture.TransparentColor() : Rgb{});
        },
        &SparseBitmap::Save);
}

RunLengthBitmap LoadRunLengthPictureAt(const std::string& path, double scale)
{
    return LoadKeptAt<RunLengthBitmap>(
        path, scale, false, kRunLengthForm,
        [](const KeptCopy& kept) {
            return RunLengthBitmap::LoadKept(kept.path, kept.size.width(), kept.size.height());
        },
        [](Bitmap picture) { return RunLengthBitmap(std::move(picture)); }, &RunLengthBitmap::Save);
}

void KeepScaledPicturesIn(const std::string& folder)
{
    KeptFolder() = QString::fromStdString(folder);
}
