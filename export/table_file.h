// SPDX-License-Identifier: MIT
#pragma once

#include <QStringEncoder>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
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

// Writes bytes at an offset of an open file, as pwrite does, errno included: the system's, or
// one that fails on purpose in the tests.
using WriteAt = std::function<long(int fd, const char* bytes, std::size_t size, std::int64_t at)>;
long systemWriteAt(int fd, const char* bytes, std::size_t size, std::int64_t at);

// A table file under its name, complete or not at all; GBK unless asked otherwise. The records go
// into a temporary file of a fixed name beside it, ".NAME.part", locked so that one export at a
// time, from any program, writes it; the temporary file is renamed over NAME only once the last
// record is written and on the disk, and takes an earlier table's permissions (a table the user
// may not write is refused). A cancel or a
// failure removes it and leaves an earlier table as it was; a kill leaves at most the temporary
// file, which the next export of the table takes over. The last component of the path is never
// a link and never a special file, and neither is the temporary file; the directories on the way
// are the user's to choose. A table that would not fit in the free space beside an earlier one
// is refused before anything is written. Records wait in memory and are handed over in batches;
// at each hand-over the temporary file must hold exactly the bytes handed over before, or the
// export ends: another program removed, cut or wrote into it.
class DiskTableFile : public TableFile {
public:
    explicit DiskTableFile(std::filesystem::path path, TextEncoding encoding = TextEncoding::Gbk,
                           FreeSpace freeSpace = systemFreeSpace, WriteAt writeAt = systemWriteAt);
    ~DiskTableFile() override;  // an unfinished table is discarded
    DiskTableFile(const DiskTableFile&) = delete;
    DiskTableFile& operator=(const DiskTableFile&) = delete;

    bool begin(const ExpectedBytes& expectedBytes) override;
    bool write(std::string_view record) override;
    bool finish() override;
    void discard() override;
    bool earlierTable() const override { return m_earlierTable; }
    std::string lastError() const override { return m_error; }

    const std::filesystem::path& path() const { return m_path; }
    // ".NAME.part" beside the table.
    std::filesystem::path temporaryPath() const;

private:
    bool fail(std::string reason);
    bool takeTemporary(const std::filesystem::path& temporary);
    bool handOver();
    bool unchanged();
    bool stillOurs() const;

    std::filesystem::path m_path;
    FreeSpace m_freeSpace;
    WriteAt m_writeAt;
    RecordEncoder m_encoder;
    bool m_earlierTable = false;
    unsigned m_earlierPermissions = 0;
    int m_fd = -1;                // the temporary file, locked, while the export runs
    std::string m_waiting;        // whole records not yet handed over
    std::uint64_t m_written = 0;  // bytes handed over
    std::string m_error;
};

// Removes the temporary files of the exports still under way in this process, for a program
// that ends at once without unwinding.
void discardUnfinishedTables();

// A table on a descriptor the program was given, standard output, or without one (`descriptor`
// < 0) through `out`. What has gone into a pipe cannot be taken back: records are handed over in
// batches of whole records, and on a regular file a failed write is cut back to the last whole
// record.
class OutputTableFile : public TableFile {
public:
    OutputTableFile(std::ostream& out, TextEncoding encoding, int descriptor = -1);

    bool begin(const ExpectedBytes& expectedBytes) override;
    bool write(std::string_view record) override;
    bool finish() override;
    std::string lastError() const override { return m_error; }

private:
    bool fail(int error);
    bool handOver();

    std::ostream& m_out;
    int m_fd;
    RecordEncoder m_encoder;
    std::string m_waiting;                   // whole records not yet handed over
    std::vector<std::size_t> m_waitingEnds;  // where each of them ends in m_waiting
    std::int64_t m_start = -1;               // on a regular file, where the table begins
    std::uint64_t m_whole = 0;               // bytes of the whole records handed over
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

// `programDirectory`, or, when that is not a writable directory of the user's own outside
// /usr (an installed program), `documents`, created if missing.
TableDirectory tableDirectory(const std::filesystem::path& programDirectory,
                              const std::filesystem::path& documents);

// The same for this program: its own directory, else the user's documents folder. Both keep
// their names byte for byte; a documents folder whose name Qt cannot hold is refused.
TableDirectory tableDirectory();

// A path as the user reads it, for messages: its bytes as UTF-8, invalid ones replaced.
std::string displayPath(const std::filesystem::path& path);

}  // namespace kelvora::table
