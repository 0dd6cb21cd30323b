// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QFont>
#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace {

// Built in as resources by fonts/CMakeLists.txt; missing when the build had no
// fontTools, and then the system faces serve alone.
const char* const kHanFaces[] = {":/fonts/SuanshuHan-Regular.otf", ":/fonts/SuanshuHan-Bold.otf"};

} // namespace

void ReadSystemFonts()
{
    (void)QFontDatabase::families();
}

void RegisterFontStandIns()
{
    static const bool registered = [] {
        QStringList han;
        for (const char* face : kHanFaces) {
            // The face's bytes in the program itself, used where they lie.
            const QResource resource(QString::fromLatin1(face));
            if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
                continue;
            const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
            for (const QString& family : QFontDatabase::applicationFontFamilies(id))
                if (!han.contains(family))
                    han.append(family);
        }
        QFont::insertSubstitutions("Comic Sans MS", QStringList{"Comic Neue"} + han);
        QFont::insertSubstitutions("Arial", QStringList{"Liberation Sans"} + han);
        return true;
    }();
    (void)registered;
}
