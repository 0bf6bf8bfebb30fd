// SPDX-License-Identifier: MIT
#include "export/table_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "common/fill_text.h"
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
};

NameCheck checkName(const std::filesystem::path& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)  // a missing directory shows when the file is made
        return {errno == ENOENT ? std::string() : systemReason(errno)};
    if (S_ISLNK(info.st_mode)) return {std::string(kReasonLink)};
    if (S_ISDIR(info.st_mode)) return {std::string(kReasonIsDirectory)};
    if (!S_ISREG(info.st_mode)) return {std::string(kReasonNotRegular)};
    return {{}, true, unsigned(info.st_mode & 07777)};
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

}  // namespace

std::optional<std::uint64_t> systemFreeSpace(const std::filesystem::path& directory) {
    struct statvfs info {};
    if (statvfs(directory.c_str(), &info) != 0) return std::nullopt;
    return std::uint64_t(info.f_bavail) * info.f_frsize;
}

std::string systemReason(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return std::string(kReasonNoSpace);
        case EACCES:
        case EPERM:
            return std::string(kReasonPermission);
        case ENOENT:
            return std::string(kReasonMissing);
        case EROFS:
            return std::string(kReasonReadOnly);
        case EFBIG:
            return std::string(kReasonTooLarge);
        case EISDIR:
            return std::string(kReasonIsDirectory);
        case ENOTDIR:
            return std::string(kReasonNotDirectory);
        case ENAMETOOLONG:
            return std::string(kReasonNameTooLong);
        case ETXTBSY:
            return std::string(kReasonBeingRun);
        case ENXIO:
            return std::string(kReasonNoDevice);
        case ELOOP:
            return std::string(kReasonLinkLoop);
        default:
            return std::strerror(error);
    }
}

bool RecordEncoder::append(std::string_view record, std::string& bytes) {
    if (m_encoding == TextEncoding::Utf8 || isAscii(record)) {  // GBK keeps ASCII as it is
        bytes.append(record);
        return true;
    }
    const QByteArray encoded = m_gbk.encode(QString::fromUtf8(record));
    if (m_gbk.hasError()) return false;
    bytes.append(encoded.constData(), std::size_t(encoded.size()));
    return true;
}

long systemWriteAt(int fd, const char* bytes, std::size_t size, std::int64_t at) {
    return long(::pwrite(fd, bytes, size, off_t(at)));
}

DiskTableFile::DiskTableFile(std::filesystem::path path, TextEncoding encoding, FreeSpace freeSpace,
                             WriteAt writeAt)
    : m_path(std::move(path)),
      m_freeSpace(std::move(freeSpace)),
      m_writeAt(std::move(writeAt)),
      m_encoder(encoding) {}

DiskTableFile::~DiskTableFile() { discard(); }

std::filesystem::path DiskTableFile::temporaryPath() const {
    return m_path.parent_path() / ("." + m_path.filename().native() + ".part");
}

bool DiskTableFile::fail(std::string reason) {
    m_error = std::move(reason);
    m_waiting.clear();
    return false;
}

bool DiskTableFile::begin(const ExpectedBytes& expectedBytes) {
    ignoreFileSizeSignal();
    const NameCheck name = checkName(m_path);
    if (!name.refusal.empty()) return fail(name.refusal);
    // A table the user may not write, one made read-only, is not replaced either.
    if (name.table && access(m_path.c_str(), W_OK) != 0) return fail(systemReason(errno));
    m_earlierTable = name.table;
    m_earlierPermissions = name.permissions;
    if (!takeTemporary(temporaryPath())) return false;

    // The new table needs its room while the earlier one is still there; a temporary file left
    // by a killed export is emptied first.
    struct stat left {};
    const std::uint64_t reused = fstat(m_fd, &left) == 0 ? std::uint64_t(left.st_size) : 0;
    const std::filesystem::path directory =
        m_path.has_parent_path() ? m_path.parent_path() : std::filesystem::path(".");
    if (const auto free = m_freeSpace(directory)) {
        const std::uint64_t needed = expectedBytes() + kFreeSpaceMargin;
        if (needed > *free + reused) {
            discard();
            return fail(fillText(kReasonNoRoom,
                                 {{"needed", size(needed)}, {"free", size(*free + reused)}}));
        }
    }
    if (m_earlierTable && fchmod(m_fd, m_earlierPermissions) != 0) {
        discard();
        return fail(systemReason(errno));
    }
    if (ftruncate(m_fd, 0) != 0) {
        discard();
        return fail(systemReason(errno));
    }
    return true;
}

// Opens the temporary file, made if missing, and locks it. O_NOFOLLOW and O_NONBLOCK: a link
// or a FIFO planted under its name is refused, not followed or waited for; a second name of
// someone's file (a hard link) is refused too, since emptying it would empty that file.
bool DiskTableFile::takeTemporary(const std::filesystem::path& temporary) {
    const std::string taken =
        fillText(kReasonTemporaryTaken, {{"name", displayPath(temporary.filename())}});
    struct stat info {};
    if (lstat(temporary.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return fail(taken);
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return fail(errno == ELOOP ? taken : systemReason(errno));
    if (fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(systemReason(error));
    }
    if (!S_ISREG(info.st_mode) || info.st_nlink != 1) {
        ::close(fd);
        return fail(taken);
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(error == EWOULDBLOCK ? std::string(kReasonBusy) : systemReason(error));
    }
    m_fd = fd;
    unfinishedTables().push_back(this);
    return true;
}

bool DiskTableFile::write(std::string_view record) {
    if (m_fd < 0 || !m_error.empty()) return false;
    if (!m_encoder.append(record, m_waiting)) return fail(std::string(kReasonEncoding));
    return m_waiting.size() < kHandOverBytes || handOver();
}

// The temporary file is still there under its name and holds exactly what was handed over.
bool DiskTableFile::unchanged() {
    struct stat info {};
    if (fstat(m_fd, &info) != 0) return fail(systemReason(errno));
    if (info.st_nlink == 0 || !stillOurs()) return fail(std::string(kReasonRemoved));
    if (std::uint64_t(info.st_size) != m_written) return fail(std::string(kReasonChanged));
    return true;
}

bool DiskTableFile::stillOurs() const {
    struct stat named {};
    struct stat opened {};
    return lstat(temporaryPath().c_str(), &named) == 0 && fstat(m_fd, &opened) == 0 &&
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
    if (std::rename(temporaryPath().c_str(), m_path.c_str()) != 0) return fail(systemReason(errno));
    // The rename itself reaches the disk with the directory.
    const std::filesystem::path directory =
        m_path.has_parent_path() ? m_path.parent_path() : std::filesystem::path(".");
    if (const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        fsync(dir);
        ::close(dir);
    }
    ::close(m_fd);  // and with it the lock
    m_fd = -1;
    forget(this);
    return true;
}

void DiskTableFile::discard() {
    if (m_fd < 0) return;
    if (stillOurs()) ::unlink(temporaryPath().c_str());
    ::close(m_fd);
    m_fd = -1;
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
        m_error = std::string(kReasonEncoding);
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
    std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (error) program = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.contains(QChar::ReplacementCharacter)) {
        TableDirectory choice = tableDirectory(program, {});
        if (choice.fellBack)
            choice.problem =
                fillText(kUnusableDirectoryMessage, {{"path", documents.toStdString()}});
        return choice;
    }
    return tableDirectory(program, QFile::encodeName(documents).toStdString());
}

std::string displayPath(const std::filesystem::path& path) {
    return QString::fromUtf8(path.native()).toStdString();
}

}  // namespace kelvora::table
