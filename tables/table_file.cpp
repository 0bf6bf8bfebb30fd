// SPDX-License-Identifier: MIT
#include "tables/table_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <random>

#include "common/fill_text.h"
#include "common/path_text.h"
#include "common/program_path.h"
#include "common/utf8.h"
#include "tables/documents_folder.h"
#include "tables/export_texts.h"
#include "tables/table_file_platform.h"

namespace kelvora::table {
namespace {

constexpr std::size_t kHandOverBytes = 64 * 1024;
// Beyond the records' counted size: the file system's blocks, a row on each bound of a
// column's width, type B's signs.
constexpr std::uint64_t kFreeSpaceMargin = 64 * 1024;

// Eight bytes at a time: a record is checked in a few steps.
bool isAscii(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080'8080'8080'8080;
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (std::uint64_t word; i + sizeof word <= text.size(); i += sizeof word) {
        std::memcpy(&word, text.data() + i, sizeof word);
        high |= word;
    }
    for (; i < text.size(); ++i) high |= static_cast<unsigned char>(text[i]);
    return (high & kHighBits) == 0;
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

// The exports under way in this process: one at a time in the windows, but nothing relies on it.
std::vector<DiskTableFile*>& unfinishedTables() {
    static std::vector<DiskTableFile*> tables;
    return tables;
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

void remember(DiskTableFile* table) { unfinishedTables().push_back(table); }

void forget(DiskTableFile* table) {
    auto& tables = unfinishedTables();
    tables.erase(std::remove(tables.begin(), tables.end(), table), tables.end());
}

std::string systemReason(int error) {
    switch (error) {
        case ENOSPC:
#ifdef EDQUOT  // Windows' C library has no quotas
        case EDQUOT:
#endif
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
        case EIO:
            return translated(kReasonInputOutput);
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
    if (name.table)
        if (std::string refusal = replaceRefusal(m_path); !refusal.empty())
            return fail(std::move(refusal));
    m_earlierTable = name.table;
    m_earlierPermissions = name.permissions;
    m_earlierGroup = name.group;
    if (!lockEarlierTable() || !openTemporary()) {
        discard();
        return false;
    }
    remember(this);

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
    startWriting(m_fd, std::int64_t(m_written), m_waiting.size());
    m_written += m_waiting.size();
    m_waiting.clear();
    return true;
}

bool DiskTableFile::finish() {
    if (m_fd < 0 || !m_error.empty()) return false;
    if (!handOver()) return false;
    if (!syncFile(m_fd)) return fail(systemReason(errno));
    if (!unchanged()) return false;
    // The name may have been taken meanwhile by something an export never writes over.
    if (const NameCheck name = checkName(m_path); !name.refusal.empty()) return fail(name.refusal);
    if (m_named.empty() ? !nameUnnamed() : !takePermissions()) return false;
    if (!replaceTable()) return fail(systemReason(errno));
    forgetName();
    // In a folder others may write, the name may have been given another file before the
    // rename: what now stands under the table's name must be what was written.
    if (!stillOurs(m_path)) return fail(translated(kReasonChanged));
    // The rename itself reaches the disk with the directory.
    syncFolder(directory());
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
        if (!m_named.empty() && stillOurs(m_named)) removeFile(m_named);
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
    m_start = tableStart(m_fd);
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
        const auto n = ::write(m_fd, m_waiting.data() + done, m_waiting.size() - done);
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
        if (m_start >= 0) cutTo(m_fd, m_start + std::int64_t(m_whole));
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

TableDirectory tableDirectory(const std::filesystem::path& programDirectory,
                              const std::filesystem::path& documents) {
    std::error_code ignored;
    if (std::filesystem::is_directory(programDirectory, ignored) &&
        ownWritableDirectory(programDirectory))
        return {programDirectory, false, {}};
    std::filesystem::create_directories(documents, ignored);
    return {documents, true, {}};
}

TableDirectory tableDirectory() {
    const std::filesystem::path program = programPath().parent_path();
    const std::filesystem::path documents = documentsFolder();
    if (documents.is_absolute()) return tableDirectory(program, documents);
    TableDirectory choice = tableDirectory(program, {});
    if (choice.fellBack)
        choice.problem =
            fillText(translated(kUnusableDirectoryMessage), {{"path", displayPath(documents)}});
    return choice;
}

std::string displayPath(const std::filesystem::path& path) { return validUtf8(utf8Path(path)); }

}  // namespace kelvora::table
