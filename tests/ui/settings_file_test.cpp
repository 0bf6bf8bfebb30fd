// SPDX-License-Identifier: MIT
#include "ui/qt/settings_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QSettings>
#include <QStandardPaths>
#include <string>

namespace kelvora::ui {
namespace {

// The settings of an application of this test's own, in the run's configuration folder.
class SettingsFileTest : public testing::Test {
protected:
    // Removes what an interrupted run may have left, then makes the folder anew, since the links
    // and special files are created in it directly.
    void SetUp() override {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                 QStringLiteral("/kelvora-test");
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    void TearDown() override { QDir(folder).removeRecursively(); }

    QString path() const { return folder + QStringLiteral("/settings.conf"); }
    // The POSIX calls take bytes, so the path is put into the file system's encoding first.
    std::string native(const QString& p) const { return QFile::encodeName(p).toStdString(); }

    // A FIFO, or a character device with /dev/zero's numbers, which the tests may make only as
    // root: a write over either would spoil it for everybody. False when it cannot be made.
    bool makeSpecialFile(const QString& at, mode_t kind) {
        if (kind == S_IFIFO) return mkfifo(native(at).c_str(), 0600) == 0;
        return mknod(native(at).c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0;
    }
    struct stat standing(const QString& at) {
        struct stat info {};
        // lstat and not stat, so that a link is reported as a link and not as what it points to.
        EXPECT_EQ(lstat(native(at).c_str(), &info), 0);
        return info;
    }

    QString folder;
};

TEST_F(SettingsFileTest, are_read_and_written_in_qsettings_format_and_kept_in_a_linked_file) {
    const QString target = folder + QStringLiteral("/kept-elsewhere.conf");
    // A temporary QSettings writes its file when it is destroyed at the end of this statement, so
    // the target exists before it is linked to.
    QSettings(target, QSettings::IniFormat).setValue(QStringLiteral("unit"), QStringLiteral("F"));
    ASSERT_EQ(symlink(native(target).c_str(), native(path()).c_str()), 0);
    {
        SettingsFile settings(QStringLiteral("kelvora-test"), QStringLiteral("settings"));
        EXPECT_EQ(settings.value(QStringLiteral("unit")).toString(), "F");
        settings.setValue(QStringLiteral("position"), QPoint(10, 20));
        EXPECT_EQ(settings.save(), SettingsFile::Saved::Yes);
    }
    // Saving by renaming a new file over the name would replace the link and leave the target with
    // its old contents.
    EXPECT_TRUE(S_ISLNK(standing(path()).st_mode)) << "the link stays a link";
    const QSettings written(target, QSettings::IniFormat);
    EXPECT_EQ(written.value(QStringLiteral("position")).toPoint(), QPoint(10, 20));
    EXPECT_EQ(written.value(QStringLiteral("unit")).toString(), "F");
}

TEST_F(SettingsFileTest, a_missing_file_is_made_and_a_group_goes_as_a_whole) {
    SettingsFile settings(QStringLiteral("kelvora-test"), QStringLiteral("settings"));
    EXPECT_TRUE(settings.allKeys().isEmpty());
    settings.setValue(QStringLiteral("calibration/Pt100"), QStringList{"100", "3.9083e-3"});
    settings.setValue(QStringLiteral("calibration/Pt1000"), QStringList{"1000", "3.9083e-3"});
    // Shares its first letters with the group but is not in it. Removing by bare prefix, without
    // the slash, would take this key too.
    settings.setValue(QStringLiteral("calibrationNote"), QStringLiteral("kept"));
    settings.remove(QStringLiteral("calibration"));
    EXPECT_EQ(settings.allKeys(), QStringList{"calibrationNote"});
    EXPECT_EQ(settings.save(), SettingsFile::Saved::Yes);
    EXPECT_TRUE(S_ISREG(standing(path()).st_mode));
}

// Linked to a device or a FIFO, or one itself: never opened, so a FIFO cannot block, and never
// replaced; the settings live on in memory.
TEST_F(SettingsFileTest, a_device_or_fifo_under_the_name_is_neither_read_nor_replaced) {
    const QString special = folder + QStringLiteral("/special");
    for (const mode_t kind : {S_IFIFO, S_IFCHR}) {
        if (!makeSpecialFile(special, kind)) {
            // Only the device may be skipped, as making one needs root. A FIFO that cannot be made
            // fails the test.
            ASSERT_EQ(kind, S_IFCHR) << "no FIFO";
            continue;
        }
        // The linked case comes first because the other one moves the special file itself to the
        // settings' name.
        for (const bool linked : {true, false}) {
            SCOPED_TRACE(testing::Message() << (kind == S_IFIFO ? "a FIFO" : "a device") << ", "
                                            << (linked ? "linked to it" : "the file itself"));
            // Removes a link left by the previous round, not the special file behind it.
            QFile::remove(path());
            if (linked) {
                ASSERT_EQ(symlink(native(special).c_str(), native(path()).c_str()), 0);
            } else {
                ASSERT_EQ(rename(native(special).c_str(), native(path()).c_str()), 0);
            }
            {
                // Destroyed before the file is examined below, so a write made on destruction
                // would be noticed too.
                SettingsFile settings(QStringLiteral("kelvora-test"), QStringLiteral("settings"));
                EXPECT_TRUE(settings.allKeys().isEmpty());
                settings.setValue(QStringLiteral("unit"), QStringLiteral("K"));
                EXPECT_EQ(settings.save(), SettingsFile::Saved::NotRegularFile);
                EXPECT_EQ(settings.value(QStringLiteral("unit")).toString(), "K") << "in memory";
            }
            // S_IFMT leaves just the file type. When linked, the special file is examined, since
            // lstat on the settings' name would report the link.
            EXPECT_EQ(standing(linked ? special : path()).st_mode & S_IFMT, kind)
                << "it stays as it was";
            if (!linked) {
                // Moved back so that the removal below finds it; the next kind cannot be made
                // while the name is taken.
                ASSERT_EQ(rename(native(path()).c_str(), native(special).c_str()), 0);
            }
        }
        QFile::remove(path());
        QFile::remove(special);
    }
}

}  // namespace
}  // namespace kelvora::ui
