// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "tables/gbk_encoder.h"
#include "tables/table_writer.h"

namespace kelvora::table {

// The free bytes of the file system that holds `directory`, if the system can tell.
using FreeSpace =
    std::function<std::optional<std::uint64_t>(const std::filesystem::path& directory)>;
std::optional<std::uint64_t> systemFreeSpace(const std::filesystem::path& directory);

// The bytes of a record: GBK without a byte-order mark ("℃" is A1 E6, "Ω" A6 B8), the export
// window's, or UTF-8 as it arrives (CSV). False when a character has no GBK code.
enum class TextEncoding { Gbk, Utf8 };
// A table's records in `format` are GBK text, or UTF-8 for CSV.
constexpr TextEncoding encodingOf(TableFormat format) {
    return format == TableFormat::Csv ? TextEncoding::Utf8 : TextEncoding::Gbk;
}
class RecordEncoder {
public:
    explicit RecordEncoder(TextEncoding encoding) : m_encoding(encoding) {}
    bool append(std::string_view record, std::string& bytes);

private:
    TextEncoding m_encoding;
    GbkEncoder m_gbk;
};

// Writes bytes at an offset of an open file, as pwrite does, errno included: the system's, or
// one that fails on purpose in the tests.
using WriteAt = std::function<long(int fd, const char* bytes, std::size_t size, std::int64_t at)>;
long systemWriteAt(int fd, const char* bytes, std::size_t size, std::int64_t at);

// Opens an unnamed file in `directory` for writing (O_TMPFILE), as open does, errno included:
// the system's, or one the tests make fail to reach the fallback below. Windows has none.
using OpenUnnamed = std::function<int(const char* directory)>;
int systemOpenUnnamed(const char* directory);

// A table file under its name, complete or not at all; GBK unless asked otherwise. The records go
// into an unnamed file in the table's folder, which no other process can open, cut or replace;
// once the last record is on the disk it gets a fresh name of its own, which is renamed over
// NAME. Where the file system has no unnamed files, the records go into a fresh file of that
// name from the start, made so that it is never anybody else's, written only at its end (a cut
// cannot leave a hole), and checked at each hand-over to be there and to hold exactly what was
// handed over. The new table takes an earlier table's permissions and, where the user may set
// it, its group; a table the user may not write is refused, and one that another export is
// writing (it holds the earlier table's lock) is left to it. A cancel, a failure, an interrupt
// (SIGINT, SIGTERM, SIGHUP) or a kill leaves an earlier table as it was and no file beside it.
// The last component of the path is never a link (on Windows no reparse point) and never a
// special file; the directories on the way are the user's to choose. A table that would not fit
// in the free space beside an earlier one is refused before anything is written. Records wait in
// memory and are handed over in batches. On Windows, which has no unnamed files, the records'
// file is named from the start; the new table takes the permissions its folder gives; an
// interrupt may leave the records' file behind; and the earlier table's lock is let go just
// before the new one takes its name, as Windows replaces no open file.
class DiskTableFile : public TableFile {
public:
    explicit DiskTableFile(std::filesystem::path path, TextEncoding encoding = TextEncoding::Gbk,
                           FreeSpace freeSpace = systemFreeSpace, WriteAt writeAt = systemWriteAt,
                           OpenUnnamed openUnnamed = systemOpenUnnamed);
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
    // The records' file while it has a name: where the file system has no unnamed files, and
    // between its naming and its rename. Empty otherwise.
    const std::filesystem::path& temporaryPath() const { return m_named; }

private:
    bool fail(std::string reason);
    bool lockEarlierTable();
    bool openTemporary();
    bool takePermissions();
    bool makeNamed();
    bool nameUnnamed();
    bool withFreshName(const std::function<bool(const std::filesystem::path&)>& make);
    bool replaceTable();
    bool handOver();
    bool unchanged();
    bool stillOurs(const std::filesystem::path& name) const;
    void forgetName();
    std::filesystem::path directory() const;

    std::filesystem::path m_path;
    FreeSpace m_freeSpace;
    WriteAt m_writeAt;
    OpenUnnamed m_openUnnamed;
    RecordEncoder m_encoder;
    bool m_earlierTable = false;
    unsigned m_earlierPermissions = 0;
    unsigned m_earlierGroup = 0;
    int m_lock = -1;                // the earlier table, locked while the export runs
    int m_fd = -1;                  // the records' file while the export runs
    std::filesystem::path m_named;  // its name while it has one
    std::string m_waiting;          // whole records not yet handed over
    std::uint64_t m_written = 0;    // bytes handed over
    std::string m_error;
};

// Removes the named files of the exports still under way in this process, for a program that
// ends at once without unwinding.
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

// The same for this program: its own directory (programPath), else the user's documents
// folder (documentsFolder). Both keep their names byte for byte; a documents folder that is no
// absolute path is refused.
TableDirectory tableDirectory();

// A path as the user reads it, for messages: its bytes as UTF-8, invalid ones replaced.
std::string displayPath(const std::filesystem::path& path);

}  // namespace kelvora::table
