#include "export/table_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/fill_text.h"
#include "export/export_texts.h"

namespace kelvora::table {
namespace {

constexpr std::size_t kFlushBytes = 64 * 1024;
constexpr std::chrono::milliseconds kFlushEvery{100};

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

DiskTableFile::DiskTableFile(std::filesystem::path path, TextEncoding encoding, FreeSpace freeSpace)
    : m_path(std::move(path)), m_freeSpace(std::move(freeSpace)), m_encoder(encoding) {}

DiskTableFile::~DiskTableFile() {
    if (m_fd >= 0) ::close(m_fd);  // and with it the lock
}

bool DiskTableFile::fail(std::string reason) {
    m_error = std::move(reason);
    m_waiting.clear();
    m_waitingEnds.clear();
    return false;
}

bool DiskTableFile::begin(std::uint64_t expectedBytes) {
    // What is there now: a link or anything but a regular file is left alone.
    struct stat existing {};
    std::uint64_t replaced = 0;
    if (lstat(m_path.c_str(), &existing) == 0) {
        if (S_ISLNK(existing.st_mode)) return fail(std::string(kReasonLink));
        if (!S_ISREG(existing.st_mode)) return fail(std::string(kReasonNotRegular));
        replaced = std::uint64_t(existing.st_size);
    }
    const std::filesystem::path directory =
        m_path.has_parent_path() ? m_path.parent_path() : std::filesystem::path(".");
    if (const auto free = m_freeSpace(directory); free && expectedBytes > *free + replaced)
        return fail(fillText(kReasonNoRoom,
                             {{"needed", size(expectedBytes)}, {"free", size(*free + replaced)}}));

    // O_NOFOLLOW and O_NONBLOCK: a link planted since, or a FIFO, is refused, not followed or
    // waited for.
    m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (m_fd < 0) return fail(errno == ELOOP ? std::string(kReasonLink) : systemReason(errno));
    struct stat opened {};
    if (fstat(m_fd, &opened) != 0) return fail(systemReason(errno));
    if (!S_ISREG(opened.st_mode)) return fail(std::string(kReasonNotRegular));
    if (flock(m_fd, LOCK_EX | LOCK_NB) != 0)
        return fail(errno == EWOULDBLOCK ? std::string(kReasonBusy) : systemReason(errno));
    if (ftruncate(m_fd, 0) != 0) return fail(systemReason(errno));
    m_lastFlush = std::chrono::steady_clock::now();
    return true;
}

bool DiskTableFile::write(std::string_view record) {
    if (m_fd < 0 || !m_error.empty()) return false;
    if (!m_encoder.append(record, m_waiting)) return fail(std::string(kReasonEncoding));
    m_waitingEnds.push_back(m_waiting.size());
    if (m_waiting.size() >= kFlushBytes ||
        std::chrono::steady_clock::now() - m_lastFlush >= kFlushEvery)
        return flush();
    return true;
}

bool DiskTableFile::flush() {
    if (m_fd < 0 || !m_error.empty()) return false;
    m_lastFlush = std::chrono::steady_clock::now();
    struct stat info {};
    if (fstat(m_fd, &info) != 0) return fail(systemReason(errno));
    if (info.st_nlink == 0) return fail(std::string(kReasonRemoved));

    std::size_t done = 0;
    while (done < m_waiting.size()) {
        const ssize_t n = ::write(m_fd, m_waiting.data() + done, m_waiting.size() - done);
        if (n > 0) {
            done += std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        const int error = n < 0 ? errno : EIO;
        // Keep the records that went over whole and cut off the piece of the next one.
        std::size_t whole = 0, wholeBytes = 0;
        for (std::size_t end : m_waitingEnds) {
            if (end > done) break;
            ++whole;
            wholeBytes = end;
        }
        m_kept += whole;
        m_keptBytes += wholeBytes;
        if (ftruncate(m_fd, off_t(m_keptBytes)) != 0) return fail(systemReason(errno));
        return fail(systemReason(error));
    }
    m_kept += m_waitingEnds.size();
    m_keptBytes += m_waiting.size();
    m_waiting.clear();
    m_waitingEnds.clear();
    return true;
}

TableDirectory tableDirectory(const std::filesystem::path& programDirectory,
                              const std::filesystem::path& documents) {
    std::error_code ignored;
    if (std::filesystem::is_directory(programDirectory, ignored) &&
        access(programDirectory.c_str(), W_OK) == 0)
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
