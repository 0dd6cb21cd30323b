// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WebSite.h"

#include "common/AppDir.h"

#include <QUrl>

namespace {

// Set by the build (-DSUANSHU_WEB_ADDRESS=...); empty unless the maker has a
// site of their own to show.
constexpr const char* kBuiltInAddress = SUANSHU_WEB_ADDRESS;

std::string HelpPage()
{
    return DataPath("help", "index.html");
}

} // namespace

bool WebSiteIsLocal()
{
    return kBuiltInAddress[0] == '\0';
}

std::string WebSiteAddress()
{
    if (!WebSiteIsLocal())
        return kBuiltInAddress;
    return QUrl::fromLocalFile(QString::fromStdString(HelpPage())).toString(QUrl::FullyEncoded).toStdString();
}

std::string WebSiteShown()
{
    return WebSiteIsLocal() ? HelpPage() : std::string(kBuiltInAddress);
}
