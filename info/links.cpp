// SPDX-License-Identifier: MIT
#include "info/links.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace kelvora::info {
namespace {

const QString kManualName = QStringLiteral("kelvora-manual.html");

}  // namespace

void openLink(const QUrl& url, const LinkOpener& open) {
    const QString scheme = url.scheme();
    // QUrl keeps the scheme in lower case, so "HTTPS:" matches too. An empty or relative address
    // has no scheme and never reaches the opener.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("file"))
        open(url);
}

LinkOpener desktopOpener() {
    return [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

QUrl homePage() {
    const QDir programDirectory(QCoreApplication::applicationDirPath());
    const QString installed =
        programDirectory.filePath(QStringLiteral("../share/doc/kelvora/") + kManualName);
    const QString beside = programDirectory.filePath(kManualName);
    // The installed copy wins when both exist. When neither does, the path beside the program is
    // still returned, so callers get a file address without a promise that the file is there.
    const QString manual = QFileInfo::exists(installed) ? installed : beside;
    return QUrl::fromLocalFile(QFileInfo(manual).absoluteFilePath());
}

QUrl recommendationUrl(const Recommendation& recommendation) {
    const QString address = QString::fromUtf8(recommendation.address);
    // "#cli" becomes the manual's address with the fragment "cli"; mid(1) drops the mark because
    // setFragment adds its own.
    if (!address.startsWith(QLatin1Char('#'))) return QUrl(address);
    QUrl section = homePage();
    section.setFragment(address.mid(1));
    return section;
}

}  // namespace kelvora::info
