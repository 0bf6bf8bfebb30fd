// SPDX-License-Identifier: MIT
// The table files on Windows: UTF-16 names, handles behind the C library's descriptors, a lock
// on the earlier table, and MoveFileExW in place of rename. No unnamed files, no permissions or
// groups to carry over (the folder's inherited ones apply), no signals to clean up after.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>

#include "tables/export_texts.h"
#include "tables/table_file.h"
#include "tables/table_file_platform.h"

namespace kelvora::table {
namespace {

// The C library's errno for a Windows error, so that systemReason says it as on Linux.
int errnoOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            return EACCES;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_LOCK_VIOLATION:
            return EWOULDBLOCK;
        default:
            return EIO;
    }
}

// The last Windows error in errno, for the shared logic; always false, the call's outcome.
bool failed() {
    errno = errnoOf(GetLastError());
    return false;
}

HANDLE handleOf(int fd) { return HANDLE(_get_osfhandle(fd)); }

// A handle as a C library descriptor, which the shared logic closes with close().
int descriptorOf(HANDLE handle, int flags) {
    if (handle == INVALID_HANDLE_VALUE) {
        failed();
        return -1;
    }
    const int fd = _open_osfhandle(intptr_t(handle), flags);
    if (fd < 0) CloseHandle(handle);
    return fd;
}

// The file index: the same file whatever name it is reached by. The names compared all lie in
// the table's folder, on one volume; Wine says volume 0 for a handle once its file is renamed.
struct FileIdentity {
    DWORD high = 0;
    DWORD low = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<BY_HANDLE_FILE_INFORMATION> informationOf(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information)) return std::nullopt;
    return information;
}

std::optional<FileIdentity> identityOf(HANDLE handle) {
    const auto information = informationOf(handle);
    if (!information) return std::nullopt;
    return FileIdentity{information->nFileIndexHigh, information->nFileIndexLow};
}

// The file under `path` itself, a reparse point not followed, opened only to be looked at.
std::optional<FileIdentity> identityOf(const std::filesystem::path& path) {
    const HANDLE handle = CreateFileW(
        path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    const auto identity = identityOf(handle);
    CloseHandle(handle);
    return identity;
}

}  // namespace

void ignoreFileSizeSignal() {}

void removeNamedFilesOnInterrupt() {}

void rememberName(const std::filesystem::path&) {}

void forgetSlot(const std::filesystem::path&) {}

// Reparse points (symbolic links, junctions, mount points) are refused as links are on Linux.
NameCheck checkName(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const int error = errnoOf(GetLastError());
        return {error == ENOENT ? std::string() : systemReason(error)};
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return {translated(kReasonLink)};
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return {translated(kReasonIsDirectory)};
    if (attributes & FILE_ATTRIBUTE_DEVICE) return {translated(kReasonNotRegular)};
    return {{}, true, 0, 0};
}

std::string replaceRefusal(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)
               ? translated(kReasonPermission)
               : std::string();
}

int systemOpenUnnamed(const char*) {
    errno = EOPNOTSUPP;
    return -1;
}

std::optional<std::uint64_t> systemFreeSpace(const std::filesystem::path& directory) {
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExW(directory.c_str(), &available, nullptr, nullptr)) return std::nullopt;
    return available.QuadPart;
}

long systemWriteAt(int fd, const char* bytes, std::size_t size, std::int64_t at) {
    OVERLAPPED where{};
    where.Offset = DWORD(std::uint64_t(at));
    where.OffsetHigh = DWORD(std::uint64_t(at) >> 32);
    DWORD written = 0;
    const DWORD chunk = size > 0x40000000 ? 0x40000000 : DWORD(size);
    if (!WriteFile(handleOf(fd), bytes, chunk, &written, &where)) {
        failed();
        return -1;
    }
    return long(written);
}

// The folder's permissions, which the new file inherited when it was made.
bool DiskTableFile::takePermissions() { return true; }

// One export of a table at a time: the first holds a lock on the earlier table's bytes until
// just before its own table takes the name.
bool DiskTableFile::lockEarlierTable() {
    if (!m_earlierTable) return true;
    const HANDLE handle = CreateFileW(
        m_path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const int error = errnoOf(GetLastError());
        return error == EACCES || fail(systemReason(error));  // unreadable: unlocked
    }
    OVERLAPPED whole{};
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                    MAXDWORD, &whole)) {
        const int error = errnoOf(GetLastError());
        CloseHandle(handle);
        return fail(error == EWOULDBLOCK ? translated(kReasonBusy) : systemReason(error));
    }
    m_lock = descriptorOf(handle, _O_RDONLY);
    return m_lock >= 0 || fail(systemReason(errno));
}

bool DiskTableFile::openTemporary() { return makeNamed(); }

// A name nobody else has: CREATE_NEW never takes over a file that is there, nor follows a
// link. Others may read it, and it may be renamed and removed while it is open; nobody else
// writes it.
bool DiskTableFile::makeNamed() {
    return withFreshName([this](const std::filesystem::path& name) {
        m_fd = descriptorOf(
            CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr),
            _O_WRONLY | _O_BINARY);
        return m_fd >= 0;
    });
}

// Windows has no unnamed files: the records' file has its name from the start.
bool DiskTableFile::nameUnnamed() { return true; }

bool DiskTableFile::unchanged() {
    const auto information = informationOf(handleOf(m_fd));
    if (!information) return fail(systemReason(errnoOf(GetLastError())));
    if (!m_named.empty() && (information->nNumberOfLinks == 0 || !stillOurs(m_named)))
        return fail(translated(kReasonRemoved));
    const std::uint64_t size =
        (std::uint64_t(information->nFileSizeHigh) << 32) | information->nFileSizeLow;
    if (size != m_written) return fail(translated(kReasonChanged));
    return true;
}

bool DiskTableFile::stillOurs(const std::filesystem::path& name) const {
    const auto named = identityOf(name);
    return named && named == identityOf(handleOf(m_fd));
}

// Windows replaces no file that is open, the locked earlier table included: the lock goes
// first.
bool DiskTableFile::replaceTable() {
    if (m_lock >= 0) ::close(m_lock);
    m_lock = -1;
    return MoveFileExW(m_named.c_str(), m_path.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
           failed();
}

void startWriting(int, std::int64_t, std::uint64_t) {}

bool syncFile(int fd) { return FlushFileBuffers(handleOf(fd)) || failed(); }

// MOVEFILE_WRITE_THROUGH has put the rename on the disk.
void syncFolder(const std::filesystem::path&) {}

bool removeFile(const std::filesystem::path& path) { return DeleteFileW(path.c_str()) || failed(); }

std::int64_t tableStart(int fd) {
    if (GetFileType(handleOf(fd)) != FILE_TYPE_DISK) return -1;
    return _lseeki64(fd, 0, SEEK_CUR);
}

bool cutTo(int fd, std::int64_t size) {
    return _chsize_s(fd, size) == 0 && _lseeki64(fd, size, SEEK_SET) >= 0;
}

// Beside the program where the user may write there; not under Program Files, which only an
// installer writes.
bool ownWritableDirectory(const std::filesystem::path& directory) {
    const DWORD attributes = GetFileAttributesW(directory.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    const std::filesystem::path probe = directory / ".kelvora-writable";
    const HANDLE handle =
        CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    CloseHandle(handle);
    return true;
}

}  // namespace kelvora::table
