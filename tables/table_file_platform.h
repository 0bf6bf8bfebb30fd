// SPDX-License-Identifier: MIT
#pragma once
// What the table files' logic (table_file.cpp) asks of the system, each in its form for the
// system: table_file_posix.cpp and table_file_windows.cpp.

#include <cstdint>
#include <filesystem>
#include <string>

namespace kelvora::table {

class DiskTableFile;

// What stands under a table's name: nothing, a table, or something an export never writes over
// (a link, a directory, a special file, or a path that cannot be followed), with the reason.
struct NameCheck {
    std::string refusal;
    bool table = false;
    unsigned permissions = 0;
    unsigned group = 0;
};
NameCheck checkName(const std::filesystem::path& path);

// Why the user may not replace the table under `path` (read-only, not the user's), or "".
std::string replaceRefusal(const std::filesystem::path& path);

// A file-size limit (ulimit -f) is a write that fails with EFBIG, reported like any other, not a
// signal that ends the program in the middle of a record.
void ignoreFileSizeSignal();

// Once, for the signals that would end the program where it has no handler of its own: the
// names remembered below are removed first.
void removeNamedFilesOnInterrupt();
// A records' file's name for an interrupt to remove, before the file exists; and no more.
void rememberName(const std::filesystem::path& name);
void forgetSlot(const std::filesystem::path& name);

// The exports under way in this process, for discardUnfinishedTables.
void remember(DiskTableFile* table);
void forget(DiskTableFile* table);

// Sets the disk writing bytes just handed over while the rows go on, so that syncFile has less
// to wait for; where the system cannot, they wait for syncFile.
void startWriting(int fd, std::int64_t at, std::uint64_t size);
// The file's bytes, and then the folder's record of its name, on the disk.
bool syncFile(int fd);
void syncFolder(const std::filesystem::path& directory);
bool removeFile(const std::filesystem::path& path);

// Where a table on a regular file `fd` begins (the file's position), or -1 for a pipe or a
// terminal; and that file cut back to `size`, its position there.
std::int64_t tableStart(int fd);
bool cutTo(int fd, std::int64_t size);

// Whether `directory` is the user's own to fill with tables: writable, and no system folder.
bool ownWritableDirectory(const std::filesystem::path& directory);

}  // namespace kelvora::table
