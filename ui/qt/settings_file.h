// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace kelvora::ui {

// Where the engineer's window keeps its settings, and with them the windows' language.
inline constexpr char kSettingsOrganisation[] = "kelvora";
inline constexpr char kEngineerSettings[] = "engineer";

// A window's settings in a file of the user's, in QSettings' format, held in memory and
// written back only over a regular file or where nothing is yet. A link is followed to a
// regular file (settings kept elsewhere and linked in), but a device, a FIFO, a socket or a
// directory under the name is neither read nor replaced: the settings then stay in memory, and
// the first refused save says so. Reading never blocks on a FIFO.
class SettingsFile {
public:
    // The file that QSettings(organisation, application) uses, in the user's configuration
    // folder.
    SettingsFile(const QString& organisation, const QString& application);
    ~SettingsFile();  // saves what is unsaved
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    bool contains(const QString& key) const { return m_values.contains(key); }
    QStringList allKeys() const { return m_values.keys(); }
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& keyOrGroup);  // a key, or every key under "group/"

    enum class Saved {
        Yes,             // written, or nothing to write
        NotRegularFile,  // refused: something else stands under the name
        Failed,          // the folder or the disk refused it
    };
    // Writes the settings if anything changed since the last save.
    Saved save();

    const QString& path() const { return m_path; }

private:
    QString m_path;
    QVariantMap m_values;
    bool m_unsaved = false;
};

}  // namespace kelvora::ui
