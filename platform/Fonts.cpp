#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

// Built in as resources by fonts/CMakeLists.txt; missing when the build had no
// fontTools, and then the system faces serve alone.
const char* const kHanFaces[] = {":/fonts/SuanshuHan-Regular.otf", ":/fonts/SuanshuHan-Bold.otf"};

} // namespace

void RegisterFontStandIns()
{
    static const bool registered = [] {
        QStringList han;
        for (const char* face : kHanFaces) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(face));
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
