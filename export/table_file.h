#pragma once

#include <QStringEncoder>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "export/table_writer.h"

namespace kelvora::table {

// The free bytes of the file system that holds `directory`, if the system can tell.
using FreeSpace =
    std::function<std::optional<std::uint64_t>(const std::filesystem::path& directory)>;
std::optional<std::uint64_t> systemFreeSpace(const std::filesystem::path& directory);

// The bytes of a record: GBK without a byte-order mark ("℃" is A1 E6, "Ω" A6 B8), the export
// window's, or UTF-8 as it arrives (CSV). False when a character has no GBK code.
enum class TextEncoding { Gbk, Utf8 };
class RecordEncoder {
public:
    explicit RecordEncoder(TextEncoding encoding) : m_encoding(encoding) {}
    bool append(std::string_view record, std::string& bytes);

private:
    TextEncoding m_encoding;
    QStringEncoder m_gbk{"GBK"};
};

// A table file, GBK unless asked otherwise, opened once for the whole export. It is never reached
// through a symbolic link and must be a regular file; an exclusive lock keeps a second export of
// it, from any program, away; a table that would not fit in the free space is refused before
// anything is written. Records wait in memory until 64 KiB have gathered or 0.1 s has passed, and
// are handed over whole: after a failed write the file is cut back to its last whole record, and a
// file removed meanwhile ends the export.
class DiskTableFile : public TableFile {
public:
    explicit DiskTableFile(std::filesystem::path path, TextEncoding encoding = TextEncoding::Gbk,
                           FreeSpace freeSpace = systemFreeSpace);
    ~DiskTableFile() override;
    DiskTableFile(const DiskTableFile&) = delete;
    DiskTableFile& operator=(const DiskTableFile&) = delete;

    bool begin(std::uint64_t expectedBytes) override;
    bool write(std::string_view record) override;
    bool flush() override;
    std::size_t recordsKept() const override { return m_kept; }
    std::string lastError() const override { return m_error; }

    const std::filesystem::path& path() const { return m_path; }

private:
    bool fail(std::string reason);

    std::filesystem::path m_path;
    FreeSpace m_freeSpace;
    int m_fd = -1;
    RecordEncoder m_encoder;
    std::string m_waiting;                   // whole records not yet handed over
    std::vector<std::size_t> m_waitingEnds;  // where each of them ends in m_waiting
    std::chrono::steady_clock::time_point m_lastFlush;
    std::size_t m_kept = 0;
    std::uint64_t m_keptBytes = 0;
    std::string m_error;
};

// The reason for a failed system call as the user reads it: in Chinese for the common ones,
// else the system's own text.
std::string systemReason(int error);

// Where the tables go, and whether that is the documents folder in place of the program's.
// `problem` says why there is nowhere to put them.
struct TableDirectory {
    std::filesystem::path path;
    bool fellBack = false;
    std::string problem;
};

// `programDirectory`, or, when that is not a writable directory (an installed program),
// `documents`, created if missing.
TableDirectory tableDirectory(const std::filesystem::path& programDirectory,
                              const std::filesystem::path& documents);

// The same for this program: its own directory, else the user's documents folder. Both keep
// their names byte for byte; a documents folder whose name Qt cannot hold is refused.
TableDirectory tableDirectory();

// A path as the user reads it, for messages: its bytes as UTF-8, invalid ones replaced.
std::string displayPath(const std::filesystem::path& path);

}  // namespace kelvora::table
