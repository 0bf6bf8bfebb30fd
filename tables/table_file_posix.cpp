// SPDX-License-Identifier: MIT
// The table files on Linux and other POSIX systems: unnamed files, flock, permissions and
// groups, signals.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include "tables/export_texts.h"
#include "tables/table_file.h"
#include "tables/table_file_platform.h"

namespace kelvora::table {
namespace {

// The records' files that have names, for a signal handler to remove: fixed slots of plain
// characters, since a handler may touch nothing else.
constexpr std::size_t kNamedSlots = 8;
char namedFiles[kNamedSlots][PATH_MAX];
volatile std::sig_atomic_t namedInUse[kNamedSlots];

// An interrupt ends the program as it would have ended, without the file it was writing.
extern "C" void removeNamedFilesAndEnd(int signal) {
    for (std::size_t i = 0; i < kNamedSlots; ++i)
        if (namedInUse[i]) ::unlink(namedFiles[i]);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::string procPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// The permissions a new file of this user's gets: 0666 less the umask.
unsigned newFilePermissions() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~unsigned(mask);
}

// A folder the program may not fill with tables: one under /usr, where the package manager
// keeps its files (even for root, who may write there), or one that is not the user's own.
bool isSystemDirectory(const std::filesystem::path& directory) {
    const std::filesystem::path usr("/usr");
    const auto [end, unused] =
        std::mismatch(usr.begin(), usr.end(), directory.begin(), directory.end());
    if (end == usr.end()) return true;
    struct stat info {};
    return stat(directory.c_str(), &info) != 0 || info.st_uid != geteuid();
}

}  // namespace

void ignoreFileSizeSignal() {
    static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    static_cast<void>(ignored);
}

NameCheck checkName(const std::filesystem::path& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)  // a missing directory shows when the file is made
        return {errno == ENOENT ? std::string() : systemReason(errno)};
    if (S_ISLNK(info.st_mode)) return {translated(kReasonLink)};
    if (S_ISDIR(info.st_mode)) return {translated(kReasonIsDirectory)};
    if (!S_ISREG(info.st_mode)) return {translated(kReasonNotRegular)};
    return {{}, true, unsigned(info.st_mode & 07777), unsigned(info.st_gid)};
}

std::string replaceRefusal(const std::filesystem::path& path) {
    return access(path.c_str(), W_OK) == 0 ? std::string() : systemReason(errno);
}

void removeNamedFilesOnInterrupt() {
    static const bool installed = [] {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction current {};
            if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
                continue;
            struct sigaction removing {};
            removing.sa_handler = removeNamedFilesAndEnd;
            sigemptyset(&removing.sa_mask);
            sigaction(signal, &removing, nullptr);
        }
        return true;
    }();
    static_cast<void>(installed);
}

// `name` in a free slot; without one (or too long) an interrupt leaves it behind.
void rememberName(const std::filesystem::path& name) {
    if (name.native().size() >= PATH_MAX) return;
    for (std::size_t i = 0; i < kNamedSlots; ++i)
        if (!namedInUse[i]) {
            std::memcpy(namedFiles[i], name.c_str(), name.native().size() + 1);
            std::atomic_signal_fence(std::memory_order_release);  // the name, then its flag
            namedInUse[i] = 1;
            return;
        }
}

void forgetSlot(const std::filesystem::path& name) {
    for (std::size_t i = 0; i < kNamedSlots; ++i)
        if (namedInUse[i] && name.native() == namedFiles[i]) namedInUse[i] = 0;
}

int systemOpenUnnamed(const char* directory) {
    return ::open(directory, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

std::optional<std::uint64_t> systemFreeSpace(const std::filesystem::path& directory) {
    struct statvfs info {};
    if (statvfs(directory.c_str(), &info) != 0) return std::nullopt;
    return std::uint64_t(info.f_bavail) * info.f_frsize;
}

long systemWriteAt(int fd, const char* bytes, std::size_t size, std::int64_t at) {
    return long(::pwrite(fd, bytes, size, off_t(at)));
}

// An earlier table's group, where the user may give it, and permissions; a new table's are
// what any new file of the user's gets. The group first: a change of group may clear the
// set-group-ID bit.
bool DiskTableFile::takePermissions() {
    if (m_earlierTable) {
        [[maybe_unused]] const bool grouped =  // else the user's own group
            fchown(m_fd, uid_t(-1), gid_t(m_earlierGroup)) == 0;
    }
    const unsigned permissions = m_earlierTable ? m_earlierPermissions : newFilePermissions();
    return fchmod(m_fd, permissions) == 0 || fail(systemReason(errno));
}

// One export of a table at a time: the first holds the earlier table's lock until its own
// table has taken the name. Without an earlier table two exports each write a whole table,
// and the later rename wins.
bool DiskTableFile::lockEarlierTable() {
    if (!m_earlierTable) return true;
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == EACCES || fail(systemReason(errno));  // write-only: unlocked
    // Something else may have taken the name since it was looked at.
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(translated(kReasonNotRegular));
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(error == EWOULDBLOCK ? translated(kReasonBusy) : systemReason(error));
    }
    m_lock = fd;
    return true;
}

bool DiskTableFile::openTemporary() {
    const std::filesystem::path folder = directory();
    m_fd = m_openUnnamed(folder.c_str());
    // It can be given a name only through /proc, for an unprivileged user.
    if (m_fd >= 0 && access(procPath(m_fd).c_str(), F_OK) == 0) return true;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        // File systems without unnamed files say so in one of those ways.
        return fail(systemReason(errno));
    }
    return makeNamed();
}

// A name nobody else has: O_EXCL never takes over a file that is there, anybody's, and
// O_NOFOLLOW never a link. Mode 0600 until the table's own permissions: nobody else can open
// it meanwhile. O_APPEND: a write after someone cut the file goes to its end, never past it.
bool DiskTableFile::makeNamed() {
    return withFreshName([this](const std::filesystem::path& name) {
        m_fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_APPEND | O_CLOEXEC,
                      0600);
        return m_fd >= 0;
    });
}

// The finished unnamed file gets a fresh name, to be renamed over the table's: through /proc,
// as any user may (openTemporary made sure it is there).
bool DiskTableFile::nameUnnamed() {
    const std::string self = procPath(m_fd);
    return withFreshName([&self](const std::filesystem::path& name) {
        return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    });
}

// The records' file holds exactly what was handed over and, while it has a name, is still
// there under it.
bool DiskTableFile::unchanged() {
    struct stat info {};
    if (fstat(m_fd, &info) != 0) return fail(systemReason(errno));
    if (!m_named.empty() && (info.st_nlink == 0 || !stillOurs(m_named)))
        return fail(translated(kReasonRemoved));
    if (std::uint64_t(info.st_size) != m_written) return fail(translated(kReasonChanged));
    return true;
}

bool DiskTableFile::stillOurs(const std::filesystem::path& name) const {
    struct stat named {};
    struct stat opened {};
    return lstat(name.c_str(), &named) == 0 && fstat(m_fd, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

bool DiskTableFile::replaceTable() { return std::rename(m_named.c_str(), m_path.c_str()) == 0; }

void startWriting(int fd, std::int64_t at, std::uint64_t size) {
#ifdef SYNC_FILE_RANGE_WRITE  // Linux's
    sync_file_range(fd, off_t(at), off_t(size), SYNC_FILE_RANGE_WRITE);
#else
    (void)fd, (void)at, (void)size;
#endif
}

bool syncFile(int fd) { return fsync(fd) == 0; }

void syncFolder(const std::filesystem::path& directory) {
    if (const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        fsync(dir);
        ::close(dir);
    }
}

bool removeFile(const std::filesystem::path& path) { return ::unlink(path.c_str()) == 0; }

std::int64_t tableStart(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && (flags & O_APPEND) ? std::int64_t(info.st_size)
                                            : std::int64_t(lseek(fd, 0, SEEK_CUR));
}

bool cutTo(int fd, std::int64_t size) {
    return ftruncate(fd, off_t(size)) == 0 && lseek(fd, off_t(size), SEEK_SET) >= 0;
}

bool ownWritableDirectory(const std::filesystem::path& directory) {
    return !isSystemDirectory(directory) && access(directory.c_str(), W_OK) == 0;
}

}  // namespace kelvora::table
