// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WebLink.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// Hands a web address to the desktop, or to a replacement opener if one is set. Both functions
// share the one kept here; setting an empty function brings the desktop back.
std::function<void(const std::string&)>& Opener()
{
    static std::function<void(const std::string&)> opener;
    return opener;
}

} // namespace

void OpenWebAddress(const std::string& address)
{
    if (Opener()) {
        Opener()(address);
        return;
    }
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void SetWebOpenerForTest(std::function<void(const std::string&)> opener)
{
    Opener() = std::move(opener);
}
