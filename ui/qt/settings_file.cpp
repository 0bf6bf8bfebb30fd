// SPDX-License-Identifier: MIT
#include "ui/qt/settings_file.h"

#include <sys/stat.h>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>

namespace kelvora::ui {
namespace {

// What stands under the name, links followed: nothing (a link to nothing included), a regular
// file, something else, or what cannot be told (a folder on the way that cannot be searched).
enum class Standing { Nothing, Regular, Other, Unknown };

// stat() opens nothing, so a FIFO without a writer cannot stall it.
Standing standing(const QString& path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT ? Standing::Nothing : Standing::Unknown;
    return S_ISREG(info.st_mode) ? Standing::Regular : Standing::Other;
}

}  // namespace

// For "kelvora" and "engineer" the path ends in kelvora/engineer.conf. The file is read once,
// here; value() and contains() then answer from memory.
SettingsFile::SettingsFile(const QString& organisation, const QString& application)
    : m_path(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
             QLatin1Char('/') + organisation + QLatin1Char('/') + application +
             QStringLiteral(".conf")) {
    if (standing(m_path) != Standing::Regular) return;
    const QSettings file(m_path, QSettings::IniFormat);
    for (const QString& key : file.allKeys()) m_values.insert(key, file.value(key));
}

// The result is dropped here, so a caller who must know whether the settings were written calls
// save() first.
SettingsFile::~SettingsFile() { save(); }

QVariant SettingsFile::value(const QString& key, const QVariant& fallback) const {
    return m_values.value(key, fallback);
}

void SettingsFile::setValue(const QString& key, const QVariant& value) {
    // contains() tells a stored invalid QVariant from a missing key, for which value() returns the
    // same.
    if (m_values.value(key) == value && m_values.contains(key)) return;
    m_values.insert(key, value);
    m_unsaved = true;
}

void SettingsFile::remove(const QString& keyOrGroup) {
    // With the slash, removing "view" takes "view" and "view/width" but leaves "viewer".
    const QString group = keyOrGroup + QLatin1Char('/');
    for (auto at = m_values.begin(); at != m_values.end();) {
        if (at.key() == keyOrGroup || at.key().startsWith(group)) {
            at = m_values.erase(at);
            m_unsaved = true;
        } else {
            ++at;
        }
    }
}

SettingsFile::Saved SettingsFile::save() {
    if (!m_unsaved) return Saved::Yes;
    // Asked again at each save that has changes, since what stands under the name may have changed
    // since the constructor looked. A refusal leaves m_unsaved set, so the next save() tries
    // again.
    switch (standing(m_path)) {
        case Standing::Other:
            return Saved::NotRegularFile;
        case Standing::Unknown:
            return Saved::Failed;
        case Standing::Nothing:
        case Standing::Regular:
            break;
    }
    QSettings file(m_path, QSettings::IniFormat);
    // Emptied first, so that keys removed from m_values do not linger in the file.
    file.clear();
    for (auto at = m_values.cbegin(); at != m_values.cend(); ++at) file.setValue(at.key(), *at);
    // Writes now rather than at some later moment, so that status() reports on this write.
    file.sync();
    if (file.status() != QSettings::NoError) return Saved::Failed;
    m_unsaved = false;
    return Saved::Yes;
}

}  // namespace kelvora::ui
