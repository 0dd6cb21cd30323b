// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QFont>
#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace {

// Built in as resources by fonts/CMakeLists.txt; missing when the build had no
// fontTools, and then the system faces serve alone.
const char* const kHanFaces[] = {":/fonts/SuanshuHan-Regular.otf", ":/fonts/SuanshuHan-Bold.otf"};
// The family both faces name (fonts/CMakeLists.txt); where they are missing,
// Qt passes over the name.
const char* const kHanFamily = "Suanshu Han";

} // namespace

void ReadFontConfiguration()
{
    FcInit();
}

void NameFontStandIns()
{
    static const bool named = [] {
        QFont::insertSubstitutions("Comic Sans MS", QStringList{"Comic Neue", kHanFamily});
        QFont::insertSubstitutions("Arial", QStringList{"Liberation Sans", kHanFamily});
        return true;
    }();
    (void)named;
}

void AddGameFaces()
{
    static const bool added = [] {
        (void)QFontDatabase::families();
        for (const char* face : kHanFaces) {
            // The face's bytes in the program itself, used where they lie.
            const QResource resource(QString::fromLatin1(face));
            if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
                continue;
            QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
        }
        return true;
    }();
    (void)added;
}

void RegisterFontStandIns()
{
    NameFontStandIns();
    AddGameFaces();
}
