// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>
#include <array>
#include <functional>
#include <string_view>

#include "common/phrase.h"

namespace kelvora::info {

// Opens an address with the desktop's default action. Tests put a recorder in its place.
using LinkOpener = std::function<void(const QUrl&)>;

// Opens `url` with `open` when it is an http, https or file address; anything else is
// ignored, like an address that cannot be opened.
void openLink(const QUrl& url, const LinkOpener& open);

// QDesktopServices::openUrl.
LinkOpener desktopOpener();

// The home page: the user manual shipped with the program, beside it in a build and under
// share/doc/kelvora once installed.
QUrl homePage();

// NIST's ITS-90 database, the backup home page and the reference notes' link.
inline constexpr std::string_view kBackupHomePage = "https://its90.nist.gov/";

// The recommendations, in row order; a row without a caption stays empty.
struct Recommendation {
    Phrase caption;
    std::string_view address;  // "#cli" and the like: a section of the user manual
};
inline constexpr std::array<Recommendation, 5> kRecommendations{{
    {KELVORA_TR("info", "kelvora-cli 命令行工具说明"), "#cli"},
    {KELVORA_TR("info", "NIST ITS-90 热电偶数据库"),
     "https://srdata.nist.gov/its90/introduction/intro.html"},
    {KELVORA_TR("info", "ITS-90 国际温标的通过（BIPM）"),
     "https://www.bipm.org/en/CIPM/db/1989/5/"},
    {{}, ""},
    {{}, ""},
}};

// A recommendation's address as a URL: manual sections resolve against the home page.
QUrl recommendationUrl(const Recommendation& recommendation);

}  // namespace kelvora::info
