// SPDX-License-Identifier: MIT
#include "app/single_instance.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <ostream>

namespace kelvora {
namespace {

const QString kLockName = QStringLiteral("kelvora.lock");
const QString kChannelName = QStringLiteral("kelvora.socket");

// How long a lock that cannot be read may be one a starting instance is still writing, and how
// long a start waits for the lock to settle at all.
constexpr qint64 kYoungLockMs = 3000;
constexpr qint64 kPatienceMs = 6000;
constexpr unsigned long kRetryMs = 50;

bool isDirectory(const QString& path) {
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The user's own directory under the temporary one, made if missing. Anything else standing
// under that name (another user's directory, a link, one others may write to) is refused.
QString privateDirectory(QString* problem) {
    const QString path = QDir::tempPath() + QStringLiteral("/kelvora-%1").arg(getuid());
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        *problem = path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }
    struct stat info {};
    if (lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != getuid() || (info.st_mode & 077) != 0) {
        *problem = path + QStringLiteral(" is not a private directory of this user");
        return {};
    }
    return path;
}

QByteArray firstLine(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
}

// Whether `pid` is a running program of this user under this program's name. Without /proc,
// whether it runs at all.
bool isRunningInstance(qint64 pid) {
    if (pid <= 0 || pid == getpid()) return false;
    struct stat info {};
    if (stat("/proc/self", &info) != 0) return kill(pid_t(pid), 0) == 0 || errno == EPERM;
    const QString process = QStringLiteral("/proc/%1").arg(pid);
    if (stat(QFile::encodeName(process).constData(), &info) != 0 || info.st_uid != getuid())
        return false;
    const QByteArray name = firstLine(process + QStringLiteral("/comm"));
    return !name.isEmpty() && name == firstLine(QStringLiteral("/proc/self/comm"));
}

// Something that is no lock file stands where the lock goes: a directory, a link, a FIFO. It is
// removed when it can be (a link goes, not what it points to; a directory only when empty);
// false when it stays, and the lock is bypassed.
bool clearNonLock(const QString& path, std::ostream& warnings) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (lstat(native.constData(), &info) != 0 || S_ISREG(info.st_mode)) return true;
    const char* what = S_ISDIR(info.st_mode)   ? "a directory"
                       : S_ISLNK(info.st_mode) ? "a link"
                                               : "a special file";
    const bool removed =
        S_ISDIR(info.st_mode) ? rmdir(native.constData()) == 0 : unlink(native.constData()) == 0;
    warnings << "kelvora: " << what << " stands where the single-instance lock goes, "
             << path.toStdString()
             << (removed ? "; removed it\n" : "; starting without the lock\n");
    return removed;
}

qint64 ageMs(const QString& path) {
    return QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime());
}

}  // namespace

QString SingleInstance::lockPath() const { return m_directory + QLatin1Char('/') + kLockName; }

QString SingleInstance::channelPath() const {
    if (m_directory.isEmpty()) return {};
    const QString beside = m_directory + QLatin1Char('/') + kChannelName;
    if (QFile::encodeName(beside).size() < qsizetype(sizeof(sockaddr_un::sun_path))) return beside;
    QString problem;
    const QString shorter = privateDirectory(&problem);
    return shorter.isEmpty() ? beside : shorter + QLatin1Char('/') + kChannelName;
}

QString SingleInstance::lockDirectory(QString* problem) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return privateDirectory(problem);
    if (!isDirectory(runtime)) {
        *problem = runtime + QStringLiteral(" (XDG_RUNTIME_DIR) is not a directory");
        return {};
    }
    return runtime;
}

SingleInstance::Start SingleInstance::acquire(std::ostream& warnings) {
    QString problem;
    m_directory = lockDirectory(&problem);
    if (m_directory.isEmpty()) {
        warnings << "kelvora: no usable directory for the single-instance lock: "
                 << problem.toStdString() << "; starting without it\n";
        return Start::Unguarded;
    }
    const Start start = tryAcquire(lockPath(), warnings);
    if (start == Start::Unguarded) m_lock.reset();
    return start;
}

SingleInstance::Start SingleInstance::takeOver(std::ostream& warnings) {
    const QString path = lockPath();
    const QByteArray native = QFile::encodeName(path);
    m_lock.reset();
    // A live instance holds its lock file locked, one that has not come to answer yet among
    // them: that lock stays. One this user cannot open at all can still go, as the directory
    // is the user's; one that can be opened goes while it is held here.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    int error = fd < 0 && errno != EACCES && errno != ENOENT ? errno : 0;
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return Start::AnotherRuns;
    }
    struct stat opened {};
    struct stat named {};
    // Replaced meanwhile: another start has taken it.
    const bool same =
        fd < 0 || (fstat(fd, &opened) == 0 && lstat(native.constData(), &named) == 0 &&
                   opened.st_dev == named.st_dev && opened.st_ino == named.st_ino);
    if (error == 0 && same && unlink(native.constData()) != 0 && errno != ENOENT) error = errno;
    if (fd >= 0) ::close(fd);
    if (!same) return Start::AnotherRuns;
    if (error != 0) {
        warnings << "kelvora: a single-instance lock that no running Kelvora answers for cannot "
                 << "be removed, " << path.toStdString() << ": " << std::strerror(error)
                 << "; starting without it\n";
        return Start::Unguarded;
    }
    warnings << "kelvora: removed a single-instance lock that no running Kelvora answered for, "
             << path.toStdString() << '\n';
    const Start start = tryAcquire(path, warnings);
    if (start == Start::Unguarded) m_lock.reset();
    return start;
}

SingleInstance::Start SingleInstance::tryAcquire(const QString& path, std::ostream& warnings) {
    m_lock = std::make_unique<QLockFile>(path);
    m_lock->setStaleLockTime(0);  // by age: only for a lock that cannot be read, below
    QElapsedTimer clock;
    clock.start();
    for (;; QThread::msleep(kRetryMs)) {
        if (!clearNonLock(path, warnings)) return Start::Unguarded;
        if (m_lock->tryLock(0)) return Start::Alone;
        if (m_lock->error() != QLockFile::LockFailedError) {
            const char* reason = m_lock->error() == QLockFile::PermissionError
                                     ? "no permission"
                                     : "the disk may be full";
            warnings << "kelvora: the single-instance lock cannot be made in "
                     << m_directory.toStdString() << " (" << reason << "); starting without it\n";
            return Start::Unguarded;
        }
        qint64 pid = 0;
        QString host, application;
        const bool readable = m_lock->getLockInfo(&pid, &host, &application);
        if (readable && isRunningInstance(pid)) return Start::AnotherRuns;
        const qint64 age = ageMs(path);
        if (!readable && age >= 0 && age < kYoungLockMs && clock.elapsed() < kPatienceMs) continue;
        if (m_lock->removeStaleLockFile()) {
            warnings << "kelvora: removed a stale single-instance lock, " << path.toStdString()
                     << (readable ? ", which named no running Kelvora of this user\n"
                                  : ", which could not be read\n");
            continue;
        }
        if (!QFileInfo::exists(path)) continue;  // another start removed it first
        // Qt's own lock on the file keeps it: a live process holds it, whatever it says.
        return Start::AnotherRuns;
    }
}

}  // namespace kelvora
