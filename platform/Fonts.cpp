#include "platform/Fonts.h"

#include <QFont>

void RegisterFontStandIns()
{
    static const bool registered = [] {
        QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
        QFont::insertSubstitution("Arial", "Liberation Sans");
        return true;
    }();
    (void)registered;
}
