// SPDX-License-Identifier: MIT
#include "export/table_file.h"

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
#include <cstdio>
#include <cstring>
#include <ostream>
#include <random>

#include "common/fill_text.h"
#include "common/utf8.h"
#include "export/documents_folder.h"
#include "export/export_texts.h"

namespace kelvora::table {
namespace {

constexpr std::size_t kHandOverBytes = 64 * 1024;
// Beyond the records' counted size: the file system's blocks, a row on each bound of a
// column's width, type B's signs.
constexpr std::uint64_t kFreeSpaceMargin = 64 * 1024;

bool isAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// "12.3 MB" and the like, for the free-space message.
std::string size(std::uint64_t bytes) {
    char text[32];
    if (bytes < 1024 * 1024)
        std::snprintf(text, sizeof text, "%.1f KB", double(bytes) / 1024);
    else
        std::snprintf(text, sizeof text, "%.1f MB", double(bytes) / (1024 * 1024));
    return text;
}

// A file-size limit (ulimit -f) is a write that fails with EFBIG, reported like any other, not a
// signal that ends the program in the middle of a record.
void ignoreFileSizeSignal() {
    static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    static_cast<void>(ignored);
}

// What stands under a table's name: nothing, a table, or something an export never writes over
// (a link, a directory, a special file, or a path that cannot be followed), with the reason.
struct NameCheck {
    std::string refusal;
    bool table = false;
    unsigned permissions = 0;
    unsigned group = 0;
};

NameCheck checkName(const std::filesystem::path& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)  // a missing directory shows when the file is made
        return {errno == ENOENT ? std::string() : systemReason(errno)};
    if (S_ISLNK(info.st_mode)) return {translated(kReasonLink)};
    if (S_ISDIR(info.st_mode)) return {translated(kReasonIsDirectory)};
    if (!S_ISREG(info.st_mode)) return {translated(kReasonNotRegular)};
    return {{}, true, unsigned(info.st_mode & 07777), unsigned(info.st_gid)};
}

// The exports under way in this process: one at a time in the windows, but nothing relies on it.
std::vector<DiskTableFile*>& unfinishedTables() {
    static std::vector<DiskTableFile*> tables;
    return tables;
}

void forget(DiskTableFile* table) {
    auto& tables = unfinishedTables();
    tables.erase(std::remove(tables.begin(), tables.end(), table), tables.end());
}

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

// Once, for the signals that would end the program where it has no handler of its own.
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

std::string procPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// The permissions a new file of this user's gets: 0666 less the umask.
unsigned newFilePermissions() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~unsigned(mask);
}

// ".kelvora-" and ten letters or digits nobody can guess: the same length whatever the table's
// name, so that any name that fits the file system fits beside it.
std::filesystem::path freshName(const std::filesystem::path& directory) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::random_device device;
    std::uniform_int_distribution<int> pick(0, int(sizeof kLetters) - 2);
    std::string name = ".kelvora-";
    for (int i = 0; i < 10; ++i) name += kLetters[pick(device)];
    return directory / (name + ".part");
}

}  // namespace

int systemOpenUnnamed(const char* directory) {
    return ::open(directory, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

std::optional<std::uint64_t> systemFreeSpace(const std::filesystem::path& directory) {
    struct statvfs info {};
    if (statvfs(directory.c_str(), &info) != 0) return std::nullopt;
    return std::uint64_t(info.f_bavail) * info.f_frsize;
}

std::string systemReason(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return translated(kReasonNoSpace);
        case EACCES:
        case EPERM:
            return translated(kReasonPermission);
        case ENOENT:
            return translated(kReasonMissing);
        case EROFS:
            return translated(kReasonReadOnly);
        case EFBIG:
            return translated(kReasonTooLarge);
        case EISDIR:
            return translated(kReasonIsDirectory);
        case ENOTDIR:
            return translated(kReasonNotDirectory);
        case ENAMETOOLONG:
            return translated(kReasonNameTooLong);
        case ETXTBSY:
            return translated(kReasonBeingRun);
        case ENXIO:
            return translated(kReasonNoDevice);
        case ELOOP:
            return translated(kReasonLinkLoop);
        default:
            return std::strerror(error);
    }
}

bool RecordEncoder::append(std::string_view record, std::string& bytes) {
    if (m_encoding == TextEncoding::Utf8 || isAscii(record)) {  // GBK keeps ASCII as it is
        bytes.append(record);
        return true;
    }
    return m_gbk.append(record, bytes);
}

long systemWriteAt(int fd, const char* bytes, std::size_t size, std::int64_t at) {
    return long(::pwrite(fd, bytes, size, off_t(at)));
}

DiskTableFile::DiskTableFile(std::filesystem::path path, TextEncoding encoding, FreeSpace freeSpace,
                             WriteAt writeAt, OpenUnnamed openUnnamed)
    : m_path(std::move(path)),
      m_freeSpace(std::move(freeSpace)),
      m_writeAt(std::move(writeAt)),
      m_openUnnamed(std::move(openUnnamed)),
      m_encoder(encoding) {}

DiskTableFile::~DiskTableFile() { discard(); }

std::filesystem::path DiskTableFile::directory() const {
    return m_path.has_parent_path() ? m_path.parent_path() : std::filesystem::path(".");
}

bool DiskTableFile::fail(std::string reason) {
    m_error = std::move(reason);
    m_waiting.clear();
    return false;
}

bool DiskTableFile::begin(const ExpectedBytes& expectedBytes) {
    ignoreFileSizeSignal();
    removeNamedFilesOnInterrupt();
    const NameCheck name = checkName(m_path);
    if (!name.refusal.empty()) return fail(name.refusal);
    // A table the user may not write, one made read-only, is not replaced either.
    if (name.table && access(m_path.c_str(), W_OK) != 0) return fail(systemReason(errno));
    m_earlierTable = name.table;
    m_earlierPermissions = name.permissions;
    m_earlierGroup = name.group;
    if (!lockEarlierTable() || !openTemporary()) {
        discard();
        return false;
    }
    unfinishedTables().push_back(this);

    // The new table needs its room while the earlier one is still there.
    if (const auto free = m_freeSpace(directory())) {
        const std::uint64_t needed = expectedBytes() + kFreeSpaceMargin;
        if (needed > *free) {
            discard();
            return fail(fillText(translated(kReasonNoRoom),
                                 {{"needed", size(needed)}, {"free", size(*free)}}));
        }
    }
    // A named file stays private until it is complete.
    if (m_named.empty() && !takePermissions()) {
        discard();
        return false;
    }
    return true;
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

// Tries fresh names until `make` makes a file under one, which becomes the records' name. Each
// is remembered for an interrupt before it exists, as one may come while it is made.
bool DiskTableFile::withFreshName(const std::function<bool(const std::filesystem::path&)>& make) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::filesystem::path name = freshName(directory());
        rememberName(name);
        if (make(name)) {
            m_named = name;
            return true;
        }
        const int error = errno;
        forgetSlot(name);
        if (error != EEXIST) return fail(systemReason(error));
    }
    return fail(systemReason(EEXIST));
}

bool DiskTableFile::write(std::string_view record) {
    if (m_fd < 0 || !m_error.empty()) return false;
    if (!m_encoder.append(record, m_waiting)) return fail(translated(kReasonEncoding));
    return m_waiting.size() < kHandOverBytes || handOver();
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

bool DiskTableFile::handOver() {
    if (!unchanged()) return false;
    for (std::size_t done = 0; done < m_waiting.size();) {
        const long n = m_writeAt(m_fd, m_waiting.data() + done, m_waiting.size() - done,
                                 std::int64_t(m_written + done));
        if (n > 0) {
            done += std::size_t(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return fail(systemReason(n < 0 ? errno : EIO));
        }
    }
    m_written += m_waiting.size();
    m_waiting.clear();
    return true;
}

bool DiskTableFile::finish() {
    if (m_fd < 0 || !m_error.empty()) return false;
    if (!handOver()) return false;
    if (fsync(m_fd) != 0) return fail(systemReason(errno));
    if (!unchanged()) return false;
    // The name may have been taken meanwhile by something an export never writes over.
    if (const NameCheck name = checkName(m_path); !name.refusal.empty()) return fail(name.refusal);
    if (m_named.empty() ? !nameUnnamed() : !takePermissions()) return false;
    if (std::rename(m_named.c_str(), m_path.c_str()) != 0) return fail(systemReason(errno));
    forgetName();
    // In a folder others may write, the name may have been given another file before the
    // rename: what now stands under the table's name must be what was written.
    if (!stillOurs(m_path)) return fail(translated(kReasonChanged));
    // The rename itself reaches the disk with the directory.
    if (const int dir = ::open(directory().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        fsync(dir);
        ::close(dir);
    }
    ::close(m_fd);
    m_fd = -1;
    if (m_lock >= 0) ::close(m_lock);  // and with it the lock
    m_lock = -1;
    forget(this);
    return true;
}

void DiskTableFile::forgetName() {
    forgetSlot(m_named);
    m_named.clear();
}

void DiskTableFile::discard() {
    if (m_fd >= 0) {
        if (!m_named.empty() && stillOurs(m_named)) ::unlink(m_named.c_str());
        forgetName();
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_lock >= 0) ::close(m_lock);
    m_lock = -1;
    m_waiting.clear();
    forget(this);
}

void discardUnfinishedTables() {
    const std::vector<DiskTableFile*> tables = unfinishedTables();
    for (DiskTableFile* table : tables) table->discard();
}

OutputTableFile::OutputTableFile(std::ostream& out, TextEncoding encoding, int descriptor)
    : m_out(out), m_fd(descriptor), m_encoder(encoding) {}

bool OutputTableFile::fail(int error) {
    m_error = systemReason(error);
    m_waiting.clear();
    m_waitingEnds.clear();
    errno = error;  // for whoever reports it next
    return false;
}

bool OutputTableFile::begin(const ExpectedBytes&) {
    if (!m_out.flush()) return fail(errno);
    if (m_fd < 0) return true;
    ignoreFileSizeSignal();
    struct stat info {};
    if (fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const int flags = fcntl(m_fd, F_GETFL);
        m_start = flags >= 0 && (flags & O_APPEND) ? std::int64_t(info.st_size)
                                                   : std::int64_t(lseek(m_fd, 0, SEEK_CUR));
    }
    return true;
}

bool OutputTableFile::write(std::string_view record) {
    if (!m_error.empty()) return false;
    if (!m_encoder.append(record, m_waiting)) {
        m_error = translated(kReasonEncoding);
        return false;
    }
    m_waitingEnds.push_back(m_waiting.size());
    return m_waiting.size() < kHandOverBytes || handOver();
}

bool OutputTableFile::handOver() {
    if (m_fd < 0) {
        m_out.write(m_waiting.data(), std::streamsize(m_waiting.size()));
        m_waiting.clear();
        m_waitingEnds.clear();
        return m_out.good() || fail(errno);
    }
    std::size_t done = 0;
    while (done < m_waiting.size()) {
        const ssize_t n = ::write(m_fd, m_waiting.data() + done, m_waiting.size() - done);
        if (n > 0) {
            done += std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        const int error = n < 0 ? errno : EIO;
        // The records that went over whole stay; a file loses the piece of the next one.
        std::size_t whole = 0;
        for (std::size_t end : m_waitingEnds)
            if (end <= done) whole = end;
        m_whole += whole;
        if (m_start >= 0 && ftruncate(m_fd, off_t(m_start + std::int64_t(m_whole))) == 0)
            lseek(m_fd, off_t(m_start + std::int64_t(m_whole)), SEEK_SET);
        return fail(error);
    }
    m_whole += m_waiting.size();
    m_waiting.clear();
    m_waitingEnds.clear();
    return true;
}

bool OutputTableFile::finish() {
    if (!m_error.empty()) return false;
    return handOver() && (m_fd >= 0 || m_out.flush() || fail(errno));
}

namespace {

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

TableDirectory tableDirectory(const std::filesystem::path& programDirectory,
                              const std::filesystem::path& documents) {
    std::error_code ignored;
    if (std::filesystem::is_directory(programDirectory, ignored) &&
        !isSystemDirectory(programDirectory) && access(programDirectory.c_str(), W_OK) == 0)
        return {programDirectory, false, {}};
    std::filesystem::create_directories(documents, ignored);
    return {documents, true, {}};
}

TableDirectory tableDirectory() {
    std::error_code error;
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path documents = documentsFolder();
    if (documents.is_absolute()) return tableDirectory(program, documents);
    TableDirectory choice = tableDirectory(program, {});
    if (choice.fellBack)
        choice.problem =
            fillText(translated(kUnusableDirectoryMessage), {{"path", displayPath(documents)}});
    return choice;
}

std::string displayPath(const std::filesystem::path& path) { return validUtf8(path.native()); }

}  // namespace kelvora::table
