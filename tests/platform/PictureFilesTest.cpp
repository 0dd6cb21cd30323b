// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PictureFiles.h"
#include "support/ErrorOf.h"
#include "support/FilledBitmap.h"
#include "support/TempAppDir.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr Rgb kKey{255, 0, 255};
constexpr Rgb kGreen{20, 160, 40};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kRed{255, 0, 0};

// A keyed picture: a square of `colour` on the key, as the scene's are.
Bitmap Figure(int size, Rgb colour)
{
    Bitmap picture = FilledBitmap(size, size, kKey);
    picture.SetBrushColor(colour);
    picture.FillRect(size / 4, size / 4, size - size / 4, size - size / 4);
    return picture;
}

QByteArray Bytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Scaling may round a channel by a step or two.
bool Near(Rgb a, Rgb b)
{
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

bool Shows(const Bitmap& picture, Rgb colour)
{
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (Near(picture.Pixel(x, y), colour))
                return true;
    return false;
}

class PictureFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SaveBmp(Figure(8, kGreen), path);
        // The larger version is drawn in another colour, to see which is used.
        QDir().mkpath(QString::fromStdString(dir.File("Pictures", "@2x")));
        SaveBmp(Figure(16, kBlue), dir.File("Pictures", "@2x/tree.bmp"));
        QFile sha(QString::fromStdString(dir.File("Pictures", "@2x/tree.bmp.sha1")));
        sha.open(QIODevice::WriteOnly);
        sha.write(QCryptographicHash::hash(Bytes(path), QCryptographicHash::Sha1).toHex() + "\n");
    }
    static void SaveBmp(const Bitmap& picture, const std::string& to)
    {
        ASSERT_TRUE(picture.SavePng(to + ".tmp.png"));
        QImage(QString::fromStdString(to + ".tmp.png")).save(QString::fromStdString(to), "BMP");
        QFile::remove(QString::fromStdString(to + ".tmp.png"));
    }

    TempAppDir dir;
    std::string path = dir.File("Pictures", "tree.bmp");
};

} // namespace

TEST_F(PictureFilesTest, theLargerVersionIsUsedWhileThePictureIsTheOneItWasDrawnFor)
{
    const Bitmap plain = LoadPictureAt(path, 1, true);
    EXPECT_EQ(plain.Width(), 8);
    EXPECT_TRUE(Shows(plain, kGreen));
    for (const auto& [scale, size] : {std::pair{2.0, 16}, {1.5, 12}, {1.25, 10}}) {
        const Bitmap large = LoadPictureAt(path, scale, true);
        EXPECT_EQ(large.Width(), size) << scale;
        EXPECT_EQ(large.Height(), size) << scale;
        EXPECT_TRUE(Shows(large, kBlue)) << scale;
        EXPECT_EQ(large.TransparentColor(), kKey);
    }
}

TEST_F(PictureFilesTest, aPictureReplacedAtTheOldSizeIsScaledSmoothlyInstead)
{
    SaveBmp(Figure(8, kRed), path);
    for (const double scale : {1.5, 2.0, 3.0}) {
        const Bitmap large = LoadPictureAt(path, scale, true);
        EXPECT_EQ(large.Width(), int(8 * scale));
        EXPECT_TRUE(Shows(large, kRed));
        EXPECT_FALSE(Shows(large, kBlue));
        for (int y = 0; y < large.Height(); ++y)
            for (int x = 0; x < large.Width(); ++x)
                ASSERT_TRUE(large.Pixel(x, y) == kKey || Near(large.Pixel(x, y), kRed)) << scale;
    }
}

TEST_F(PictureFilesTest, aMissingOrDamagedVersionFallsBackToThePictureAndAMissingPictureFails)
{
    QFile::remove(QString::fromStdString(dir.File("Pictures", "@2x/tree.bmp")));
    EXPECT_TRUE(Shows(LoadPictureAt(path, 2, true), kGreen));
    EXPECT_EQ(ErrorOf([&] { LoadPictureAt(dir.File("Pictures", "none.bmp"), 2, true); }),
              "Cannot open file " + dir.File("Pictures", "none.bmp"));
}

// Scaled pictures kept in a folder are read back while the picture and its
// version are the same; a damaged copy, or a folder that cannot be written,
// only costs scaling again.
TEST_F(PictureFilesTest, scaledPicturesAreKeptAndReadBackOnlyWhileTheyHold)
{
    const QString folder = QString::fromStdString(dir.File("cache", ""));
    KeepScaledPicturesIn(folder.toStdString());
    const auto kept = [&] { return QDir(folder).entryInfoList(QDir::Files); };

    const Bitmap first = LoadPictureAt(path, 1.5, true);
    ASSERT_EQ(kept().size(), 1);
    const QString copy = kept()[0].filePath();
    Bitmap held = LoadPictureAt(path, 1.5, true);
    EXPECT_TRUE(held.SamePixels(first));
    held.OwnPixels(); // from here on, whatever becomes of the file

    // What is read is the kept copy: paint over its pixels, header left alone.
    {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const qint64 pixels = file.size() - 12;
        file.seek(12);
        file.write(QByteArray(pixels, char(0x80)));
    }
    EXPECT_TRUE(Shows(LoadPictureAt(path, 1.5, true), Rgb{128, 128, 128}));

    // Damaged (cut short): scaled again, and kept whole anew.
    QFile::resize(copy, 40);
    EXPECT_TRUE(held.SamePixels(first));
    EXPECT_TRUE(LoadPictureAt(path, 1.5, true).SamePixels(first));
    EXPECT_EQ(QFileInfo(copy).size(), 12 + 12 * 12 * 4);
    // Too long is damaged too: not read, made again.
    QFile::resize(copy, 12 + 12 * 12 * 4 + 4);
    EXPECT_TRUE(LoadPictureAt(path, 1.5, true).SamePixels(first));
    EXPECT_EQ(QFileInfo(copy).size(), 12 + 12 * 12 * 4);

    // Another scale takes the place of the first.
    EXPECT_EQ(LoadPictureAt(path, 2, true).Width(), 16);
    ASSERT_EQ(kept().size(), 1);
    EXPECT_NE(kept()[0].filePath(), copy);

    // A picture or a version replaced since (of the same size, a moment
    // later) is never served from a copy of the old one.
    const auto replace = [](const Bitmap& picture, const std::string& file) {
        const QDateTime before = QFileInfo(QString::fromStdString(file)).lastModified();
        SaveBmp(picture, file);
        QFile replaced(QString::fromStdString(file));
        ASSERT_TRUE(replaced.open(QIODevice::ReadWrite));
        ASSERT_TRUE(replaced.setFileTime(before.addMSecs(10), QFileDevice::FileModificationTime));
    };
    constexpr Rgb kYellow{220, 200, 0};
    replace(Figure(16, kYellow), dir.File("Pictures", "@2x/tree.bmp"));
    EXPECT_TRUE(Shows(LoadPictureAt(path, 2, true), kYellow));
    replace(Figure(8, kRed), path);
    EXPECT_TRUE(Shows(LoadPictureAt(path, 2, true), kRed));

    // At scale 1 the picture is kept as read.
    const Bitmap plain = LoadPictureAt(path, 1, true);
    ASSERT_EQ(kept().size(), 1);
    EXPECT_TRUE(kept()[0].fileName().endsWith("-8x8k.pixels"));
    EXPECT_TRUE(LoadPictureAt(path, 1, true).SamePixels(plain));
    EXPECT_TRUE(Shows(plain, kRed));

    // A folder that cannot be made: the pictures load all the same.
    QDir(folder).removeRecursively();
    QFile blocker(folder.chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_TRUE(Shows(LoadPictureAt(path, 2, true), kRed));
    KeepScaledPicturesIn("");
}

// A picture drawn plain is kept as its sparse form, which alone the next
// start reads, while the picture is still the one it was made from.
TEST_F(PictureFilesTest, sparsePicturesAreKeptAsTheirRunsWhileTheyHold)
{
    const QString folder = QString::fromStdString(dir.File("cache", ""));
    KeepScaledPicturesIn(folder.toStdString());
    const auto kept = [&] { return QDir(folder).entryInfoList(QDir::Files); };
    const auto same = [](const SparseBitmap& a, const SparseBitmap& b) {
        if (a.Width() != b.Width() || a.Height() != b.Height() || a.Blank() != b.Blank())
            return false;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.Pixel(x, y) != b.Pixel(x, y))
                    return false;
        return true;
    };

    // A copy of the whole pixels, as an older game kept, gives way to the runs.
    (void)LoadPictureAt(path, 1.5, true);
    const SparseBitmap first = LoadSparsePictureAt(path, 1.5);
    ASSERT_EQ(kept().size(), 1);
    EXPECT_TRUE(kept()[0].fileName().endsWith("-12x12k-own.runs"));
    EXPECT_EQ(first.Blank(), kKey); // the picture's own transparent colour
    EXPECT_TRUE(Near(first.Pixel(6, 6), kBlue)); // shrunk from the larger version
    const QDateTime written = kept()[0].lastModified();
    EXPECT_TRUE(same(LoadSparsePictureAt(path, 1.5), first));
    EXPECT_EQ(kept()[0].lastModified(), written); // read back, not made again

    // Damaged: made again, and kept anew.
    QFile::resize(kept()[0].filePath(), 40);
    EXPECT_TRUE(same(LoadSparsePictureAt(path, 1.5), first));
    EXPECT_TRUE(same(LoadSparsePictureAt(path, 1.5), first));

    // A blank given is part of the name: a copy made with another blank is
    // never served for it.
    const SparseBitmap onRed = LoadSparsePictureAt(path, 1.5, kRed);
    EXPECT_EQ(onRed.Blank(), kRed);
    EXPECT_TRUE(Near(onRed.Pixel(0, 0), kKey)); // kept, as it is not the blank

    // A picture replaced since is never served from a copy of the old one.
    const QDateTime before = QFileInfo(QString::fromStdString(path)).lastModified();
    SaveBmp(Figure(8, kRed), path);
    {
        QFile replaced(QString::fromStdString(path));
        ASSERT_TRUE(replaced.open(QIODevice::ReadWrite));
        ASSERT_TRUE(replaced.setFileTime(before.addMSecs(10), QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(Near(LoadSparsePictureAt(path, 1.5).Pixel(6, 6), kRed));
    KeepScaledPicturesIn("");
}

// A picture without a transparent colour is kept as its runs of one colour,
// and read back from them.
TEST_F(PictureFilesTest, runLengthPicturesAreKeptAsTheirRuns)
{
    const QString folder = QString::fromStdString(dir.File("cache", ""));
    KeepScaledPicturesIn(folder.toStdString());
    const auto whole = [](const RunLengthBitmap& picture) {
        Bitmap copy = FilledBitmap(picture.Width(), picture.Height(), kRed);
        picture.CopyRectTo(copy, 0, 0, 0, 0, picture.Width(), picture.Height());
        return copy;
    };
    const Bitmap first = whole(LoadRunLengthPictureAt(path, 2));
    const QFileInfoList kept = QDir(folder).entryInfoList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].fileName().endsWith("-16x16.rle"));
    EXPECT_TRUE(whole(LoadRunLengthPictureAt(path, 2)).SamePixels(first));
    EXPECT_EQ(QFileInfo(kept[0].filePath()).lastModified(), kept[0].lastModified()); // read back, not made again
    KeepScaledPicturesIn("");
    EXPECT_TRUE(first.SamePixels(LoadPictureAt(path, 2, false))); // as the picture itself, scaled
}

// A BMP stored top down (a negative height) has its size read from its header
// as Qt reads it: kept and scaled the right way up, at every scale.
TEST_F(PictureFilesTest, aPictureStoredTopDownKeepsItsSizeAndWayUp)
{
    Bitmap picture = FilledBitmap(8, 6, kRed);
    picture.SetBrushColor(kBlue);
    picture.FillRect(0, 3, 8, 6);
    SaveBmp(picture, path);
    QByteArray bytes = Bytes(path);
    const int stride = (8 * 3 + 3) / 4 * 4;
    const int pixelsAt = qFromLittleEndian<qint32>(bytes.constData() + 10);
    const qint32 topDown = -6;
    qToLittleEndian(topDown, bytes.data() + 22);
    QByteArray rows;
    for (int stored = 5; stored >= 0; --stored)
        rows += bytes.mid(pixelsAt + stored * stride, stride);
    bytes.replace(pixelsAt, rows.size(), rows);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const QString folder = QString::fromStdString(dir.File("kept", ""));
    KeepScaledPicturesIn(folder.toStdString());
    for (const double scale : {1.0, 1.5, 1.5}) { // the second 1.5 is read back as kept
        const Bitmap shown = LoadPictureAt(path, scale, false);
        ASSERT_EQ(shown.Width(), int(8 * scale)) << scale;
        ASSERT_EQ(shown.Height(), int(6 * scale)) << scale;
        EXPECT_TRUE(Near(shown.Pixel(0, 0), kRed)) << scale;
        EXPECT_TRUE(Near(shown.Pixel(0, shown.Height() - 1), kBlue)) << scale;
    }
    EXPECT_EQ(QDir(folder).entryList({"*-12x9.pixels"}, QDir::Files).size(), 1);
    KeepScaledPicturesIn("");
}
