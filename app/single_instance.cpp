#include "app/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <ostream>

namespace kelvora {
namespace {

const QString kLockName = QStringLiteral("kelvora.lock");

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

}  // namespace

QString SingleInstance::lockDirectory(QString* problem) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return privateDirectory(problem);
    if (!isDirectory(runtime)) {
        *problem = runtime + QStringLiteral(" (XDG_RUNTIME_DIR) is not a directory");
        return {};
    }
    return runtime;
}

bool SingleInstance::acquire(std::ostream& warnings) {
    QString problem;
    const QString directory = lockDirectory(&problem);
    if (directory.isEmpty()) {
        warnings << "kelvora: no usable directory for the single-instance lock: "
                 << problem.toStdString() << "; starting without it\n";
        return true;
    }
    // A lock left by a run that crashed holds a dead process id and does not count.
    m_lock = std::make_unique<QLockFile>(directory + QLatin1Char('/') + kLockName);
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) return true;
    if (m_lock->error() == QLockFile::LockFailedError) return false;
    const char* reason =
        m_lock->error() == QLockFile::PermissionError ? "no permission" : "the disk may be full";
    warnings << "kelvora: the single-instance lock cannot be made in " << directory.toStdString()
             << " (" << reason << "); starting without it\n";
    m_lock.reset();
    return true;
}

}  // namespace kelvora
