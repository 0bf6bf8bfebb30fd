// SPDX-License-Identifier: MIT
// Exports that meet trouble: the command-line tool killed or interrupted mid-way, a planted link,
// a second exporter, the records' file removed, cut or written into by another program, a disk
// that fills, a file-size limit, too little space. Whatever happens, the table under its name is
// complete: the new one, or the earlier one byte for byte, and nothing is left beside it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include "model/headless_converter.h"
#include "tables/export_texts.h"
#include "tables/table_file.h"

namespace kelvora::table {
namespace {

const TableRequest kLongTable{TableKind::ResistanceByTemperature, "Pt100热电阻分度表", -200, 850,
                              0.0001f};
const TableRequest kWholeDegrees{TableKind::ResistanceByTemperature, "Pt100热电阻分度表", -200, 850,
                                 1};
const QString kLongTableName = QStringLiteral("Pt100热电阻分度表R(t).txt");

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The named records' files an export left beside the table.
QStringList leftBeside(const QString& path) {
    return QFileInfo(path).dir().entryList({".kelvora-*"},
                                           QDir::Files | QDir::Hidden | QDir::System);
}

// A file system without unnamed files, as some network and FUSE file systems are: the records
// go into a named file from the start.
int noUnnamedFiles(const char*) {
    errno = EOPNOTSUPP;
    return -1;
}

// The file a running export writes its records into, seen through the process's descriptors:
// unnamed, it has no other way in. Empty until it is open.
QString recordsFileOf(const QProcess& process, const QString& directory) {
    const QString fds = QStringLiteral("/proc/%1/fd").arg(process.processId());
    for (const QString& fd : QDir(fds).entryList(QDir::Files | QDir::System)) {
        const QString at = fds + u'/' + fd;
        const QString target = QFile::symLinkTarget(at);
        if (target.startsWith(directory) && !target.endsWith(kLongTableName)) return at;
    }
    return {};
}

qint64 sizeOf(const QString& path) {
    struct stat info {};
    return path.isEmpty() || stat(QFile::encodeName(path).constData(), &info) != 0
               ? -1
               : qint64(info.st_size);
}

// Stops the export after `rows` rows, or runs `action` there and goes on.
struct AtRow : RowProgress {
    AtRow(std::size_t row, std::function<bool()> action) : row(row), action(std::move(action)) {}
    std::size_t row;
    std::function<bool()> action;
    bool keepGoing(std::size_t written, std::size_t) override { return written != row || action(); }
};

// A table's bytes in memory, as the file layer encodes them.
struct BytesTableFile : TableFile {
    bool begin(const ExpectedBytes&) override { return true; }
    bool write(std::string_view record) override { return encoder.append(record, bytes); }
    bool finish() override { return true; }
    std::string lastError() const override { return {}; }
    RecordEncoder encoder{TextEncoding::Gbk};
    std::string bytes;
};

// The first `rows` rows of the table, written in this process.
QByteArray expectedPrefix(std::size_t rows, const TableRequest& table) {
    HeadlessConverter converter;
    BytesTableFile file;
    AtRow stop(rows, [] { return false; });
    writeTable(converter.model, table, file, &stop);
    return QByteArray::fromStdString(file.bytes);
}

// The file holds the headers and whole rows of the table, exactly its first rows. Returns how
// many rows.
std::size_t expectCleanPrefix(const QString& path, const TableRequest& table = kLongTable) {
    const QByteArray bytes = contents(path);
    QStringDecoder gbk("GBK");
    const QString text = gbk.decode(bytes);
    EXPECT_FALSE(gbk.hasError());
    const QStringList records = text.split(QStringLiteral("\r\n"));
    if (records.size() < 3) {
        ADD_FAILURE() << "no header records in " << path.toStdString();
        return 0;
    }
    EXPECT_EQ(records[0], "") << "the file starts with CR LF";
    EXPECT_EQ(records[1], " 温度\t 阻值");
    EXPECT_EQ(records[2], " (℃) \t (Ω)");
    const QRegularExpression row(QStringLiteral("^ -?\\d+\\.\\d\\d\\t -?\\d+\\.\\d\\d\\d$"));
    for (qsizetype i = 3; i < records.size(); ++i)
        if (!row.match(records[i]).hasMatch()) {
            ADD_FAILURE() << "record " << i << ": " << records[i].toStdString();
            return 0;
        }
    const std::size_t rows = std::size_t(records.size() - 3);
    EXPECT_EQ(bytes, expectedPrefix(rows, table));
    return rows;
}

// The records' file of a running export, once it holds `bytes`.
QString waitForRecords(const QProcess& process, const QString& directory, qint64 bytes) {
    QElapsedTimer clock;
    clock.start();
    for (QString file;; QThread::msleep(10)) {
        if (file.isEmpty()) file = recordsFileOf(process, directory);
        if (sizeOf(file) >= bytes || clock.elapsed() > 20000) return file;
    }
}

// Stops the process, but not inside a system call: the kernel may stop a write to a file that
// a kill catches half-way at a page boundary, whatever the program does. A stopped process has
// finished its write.
void stopBetweenWrites(QProcess& process) {
    const pid_t pid = pid_t(process.processId());
    ::kill(pid, SIGSTOP);
    QElapsedTimer clock;
    clock.start();
    const QString status = QStringLiteral("/proc/%1/stat").arg(pid);
    while (clock.elapsed() < 5000) {
        QFile stat(status);
        if (!stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") T ")) break;
        QThread::msleep(1);
    }
}

// As a crash would, between two writes.
void killBetweenWrites(QProcess& process) {
    stopBetweenWrites(process);
    ::kill(pid_t(process.processId()), SIGKILL);
    process.waitForFinished();
}

// The command-line tool writing the long table into `directory`.
void startLongTable(QProcess& cli, const QTemporaryDir& directory) {
    cli.start(QStringLiteral(KELVORA_CLI),
              {"table", "Pt100", "R(t)", "-200", "850", "0.0001", "--dir", directory.path()});
    ASSERT_TRUE(cli.waitForStarted());
}

// An earlier, complete table under the long table's name, which every export that does not
// finish must leave byte for byte as it is, with no temporary file beside it.
class EarlierTableTest : public testing::Test {
protected:
    void SetUp() override { writeFile(path, kEarlier); }
    void expectEarlierTableKept() {
        EXPECT_EQ(contents(path), kEarlier);
        EXPECT_EQ(leftBeside(path), QStringList()) << "the unfinished table is removed";
    }
    TableOutcome exportHere(RowProgress* progress = nullptr, WriteAt writeAt = systemWriteAt,
                            OpenUnnamed openUnnamed = systemOpenUnnamed) {
        HeadlessConverter converter;
        DiskTableFile file(path.toStdString(), TextEncoding::Gbk, systemFreeSpace,
                           std::move(writeAt), std::move(openUnnamed));
        return writeTable(converter.model, kLongTable, file, progress);
    }

    const QByteArray kEarlier = QByteArray("\r\n an earlier table, complete\r\n");
    QTemporaryDir directory;
    QString path = directory.filePath(kLongTableName);
};

TEST_F(EarlierTableTest, a_killed_export_leaves_it_and_nothing_beside_it) {
    QProcess cli;
    startLongTable(cli, directory);
    const QString records = waitForRecords(cli, directory.path(), 40000);
    ASSERT_FALSE(records.isEmpty()) << "no records' file";
    stopBetweenWrites(cli);
    EXPECT_GT(expectCleanPrefix(records), 0u) << "the records' file holds whole records";
    killBetweenWrites(cli);
    ASSERT_EQ(cli.exitStatus(), QProcess::CrashExit) << "killed before it finished";
    expectEarlierTableKept();

    QProcess next;
    next.start(QStringLiteral(KELVORA_CLI),
               {"table", "Pt100", "R(t)", "-200", "850", "1", "--dir", directory.path()});
    ASSERT_TRUE(next.waitForFinished(20000));
    EXPECT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();
    EXPECT_EQ(expectCleanPrefix(path, kWholeDegrees), 1051u);
    EXPECT_EQ(leftBeside(path), QStringList());
}

// Ctrl-C, a TERM from a service manager, a closed terminal: the program ends as the signal ends
// it, and its named records' file with it. Run in a child process, which the signal ends.
TEST_F(EarlierTableTest, an_interrupted_export_removes_its_named_file) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            AtRow interrupt(20000, [signal] { return std::raise(signal) == 0; });
            exportHere(&interrupt, systemWriteAt, noUnnamedFiles);
            std::_Exit(0);  // not reached
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal);
        expectEarlierTableKept();
    }
}

TEST_F(EarlierTableTest, a_second_export_of_the_same_table_is_refused_and_the_first_goes_on) {
    QProcess first;
    startLongTable(first, directory);
    const QString records = waitForRecords(first, directory.path(), 40000);
    ASSERT_FALSE(records.isEmpty());

    QProcess second;
    startLongTable(second, directory);
    ASSERT_TRUE(second.waitForFinished(10000)) << "refused at once";
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_NE(second.readAllStandardError().indexOf(QByteArray(kReasonBusy.source)), -1);
    EXPECT_EQ(first.state(), QProcess::Running);

    const qint64 before = sizeOf(records);
    waitForRecords(first, directory.path(), before + 40000);
    EXPECT_GT(sizeOf(records), before) << "the first export carries on";
    stopBetweenWrites(first);
    EXPECT_GT(expectCleanPrefix(records), 0u);
    killBetweenWrites(first);
    expectEarlierTableKept();
}

// Two exports of a new table at once: neither can touch the other's file, each writes a whole
// table, and the later one stands under the name. (One that opened the earlier exporter's
// fixed temporary file by name could once empty the table the first had just reported.)
TEST(ExportFaults, two_exports_of_a_new_table_at_once_each_write_a_whole_table) {
    QTemporaryDir directory;
    const QString path = directory.filePath(kLongTableName);
    HeadlessConverter first, second;
    DiskTableFile firstFile(path.toStdString()), secondFile(path.toStdString());
    TableOutcome secondOutcome;
    // The second runs whole while the first is under way; the first ends after it.
    AtRow meanwhile(500, [&] {
        secondOutcome = writeTable(second.model, kWholeDegrees, secondFile);
        return true;
    });
    const TableOutcome firstOutcome = writeTable(first.model, kWholeDegrees, firstFile, &meanwhile);
    EXPECT_EQ(firstOutcome.status, TableOutcome::Status::Completed) << firstOutcome.error;
    EXPECT_EQ(secondOutcome.status, TableOutcome::Status::Completed) << secondOutcome.error;
    EXPECT_EQ(expectCleanPrefix(path, kWholeDegrees), 1051u);
    EXPECT_EQ(leftBeside(path), QStringList());
}

TEST_F(EarlierTableTest, a_cancelled_export_leaves_it) {
    AtRow cancel(50000, [] { return false; });
    const TableOutcome outcome = exportHere(&cancel);
    EXPECT_EQ(outcome.status, TableOutcome::Status::Cancelled);
    EXPECT_TRUE(outcome.earlierTable);
    expectEarlierTableKept();
}

// A full disk: the write that meets it goes over in part, then fails.
TEST_F(EarlierTableTest, a_disk_that_fills_mid_way_leaves_it) {
    std::int64_t room = 500 * 1024;
    const auto fillingDisk = [&room](int fd, const char* bytes, std::size_t size,
                                     std::int64_t at) -> long {
        if (room <= 0) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t part = std::min<std::size_t>(size, std::size_t(room));
        room -= std::int64_t(part);
        return systemWriteAt(fd, bytes, part, at);
    };
    const TableOutcome outcome = exportHere(nullptr, fillingDisk);
    EXPECT_EQ(outcome.status, TableOutcome::Status::Failed);
    EXPECT_EQ(outcome.error, kReasonNoSpace.source);
    expectEarlierTableKept();
}

// Where the records' file has a name, another program may reach it between two hand-overs: the
// export ends with the reason, nothing is taken for a table, and an earlier one stays. A cut
// just before a write cannot leave a hole of NUL bytes that passes for the missing records.
TEST_F(EarlierTableTest, a_named_records_file_removed_cut_or_written_into_ends_the_export) {
    struct Case {
        const char* what;
        std::function<bool(const QString&)> action;
        std::string_view reason;
    };
    const Case cases[] = {
        {"removed", [](const QString& file) { return QFile::remove(file); }, kReasonRemoved.source},
        {"cut", [](const QString& file) { return truncate(QFile::encodeName(file), 0) == 0; },
         kReasonChanged.source},
        {"written into",
         [](const QString& file) {
             QFile part(file);
             return part.open(QIODevice::Append) && part.write("someone else") > 0;
         },
         kReasonChanged.source},
    };
    for (const Case& c : cases) {
        for (const bool inTheWrite : {false, true}) {
            SCOPED_TRACE(inTheWrite ? "just before a write" : "between hand-overs");
            DiskTableFile* file = nullptr;
            const auto meddle = [&] {
                return c.action(QString::fromStdString(file->temporaryPath().native()));
            };
            int writes = 0;
            const WriteAt meddlingWrite = [&](int fd, const char* bytes, std::size_t size,
                                              std::int64_t at) {
                if (++writes == 3 && !meddle()) ADD_FAILURE() << c.what;
                return systemWriteAt(fd, bytes, size, at);
            };
            HeadlessConverter converter;
            DiskTableFile table(path.toStdString(), TextEncoding::Gbk, systemFreeSpace,
                                inTheWrite ? meddlingWrite : WriteAt(systemWriteAt),
                                noUnnamedFiles);
            file = &table;
            AtRow between(20000, meddle);  // after the first hand-over
            const TableOutcome outcome =
                writeTable(converter.model, kLongTable, table, inTheWrite ? nullptr : &between);
            EXPECT_EQ(outcome.status, TableOutcome::Status::Failed) << c.what;
            EXPECT_EQ(outcome.error, c.reason) << c.what;
            expectEarlierTableKept();
        }
    }
}

// A file-size limit (ulimit -f) is reported, not a signal that ends the tool.
TEST_F(EarlierTableTest, a_file_size_limit_is_reported_and_leaves_it) {
    QProcess cli;
    const QString command = QStringLiteral("ulimit -f 100; exec \"$0\" \"$@\"");
    cli.start(QStringLiteral("bash"), {"-c", command, QStringLiteral(KELVORA_CLI), "table", "Pt100",
                                       "R(t)", "-200", "850", "0.0001", "--dir", directory.path()});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cli.exitCode(), 1);
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_TRUE(err.contains(QString::fromUtf8(kReasonTooLarge.source))) << err.toStdString();
    EXPECT_TRUE(err.contains("（原有的分度表未改动）")) << err.toStdString();
    expectEarlierTableKept();
}

// Standard output on a file that cannot grow any more: cut back to its last whole record.
TEST(ExportFaults, a_table_on_standard_output_to_a_file_keeps_whole_records) {
    QTemporaryDir directory;
    const QString path = directory.filePath("out.txt");
    QProcess cli;
    const QString command = QStringLiteral("ulimit -f 100; exec \"$0\" \"$@\" > \"$OUT\"");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OUT"), path);
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral("bash"), {"-c", command, QStringLiteral(KELVORA_CLI), "table", "Pt100",
                                       "R(t)", "-200", "850", "0.0001", "--out", "-"});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 3) << cli.readAllStandardError().toStdString();
    EXPECT_LE(QFileInfo(path).size(), 100 * 1024);
    EXPECT_GT(QFileInfo(path).size(), 90 * 1024) << "the records before the limit are there";
    EXPECT_GT(expectCleanPrefix(path), 0u);
}

// A new table takes the earlier one's name, not its file: another name of that file keeps
// what it held, and the new table has the earlier one's permissions.
TEST(ExportFaults, a_hard_linked_table_is_replaced_under_its_name_only) {
    QTemporaryDir directory;
    const QString other = directory.filePath("other.txt");
    const QString hard = directory.filePath("hard.txt");
    writeFile(other, "someone's file");
    ASSERT_EQ(link(QFile::encodeName(other), QFile::encodeName(hard)), 0);
    ASSERT_EQ(chmod(QFile::encodeName(hard), 0640), 0);
    QProcess cli;
    cli.start(QStringLiteral(KELVORA_CLI),
              {"table", "Pt100", "R(t)", "-200", "850", "1", "--out", hard});
    ASSERT_TRUE(cli.waitForFinished(20000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_EQ(contents(other), "someone's file");
    EXPECT_EQ(expectCleanPrefix(hard, kWholeDegrees), 1051u);
    EXPECT_EQ(QFileInfo(hard).permissions(), QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ReadUser | QFile::WriteUser |
                                                 QFile::ReadGroup);
}

// What the writer meets before it starts: the file is refused with its reason, and whatever
// stood under that name is left as it was.
class RefusedFileTest : public testing::Test {
protected:
    TableOutcome exportTo(const QString& path, FreeSpace freeSpace = systemFreeSpace) {
        HeadlessConverter converter;
        DiskTableFile file(QFile::encodeName(path).toStdString(), TextEncoding::Gbk,
                           std::move(freeSpace));
        return writeTable(converter.model, kLongTable, file);
    }
    void expectRefused(const TableOutcome& outcome, std::string_view reason) {
        EXPECT_EQ(outcome.status, TableOutcome::Status::Refused);
        EXPECT_EQ(outcome.rows, 0u);
        EXPECT_NE(outcome.error.find(reason), std::string::npos) << outcome.error;
    }
    QTemporaryDir directory;
    QString path = directory.filePath(kLongTableName);
};

TEST_F(RefusedFileTest, a_planted_link_is_not_followed) {
    const QString target = directory.filePath("someone-elses.txt");
    writeFile(target, "keep me");
    ASSERT_TRUE(QFile::link(target, path));
    expectRefused(exportTo(path), kReasonLink.source);
    EXPECT_EQ(contents(target), "keep me");

    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(directory.filePath("nowhere.txt"), path));
    expectRefused(exportTo(path), kReasonLink.source);
    EXPECT_FALSE(QFile::exists(directory.filePath("nowhere.txt")))
        << "a dangling link makes no file";
}

TEST_F(RefusedFileTest, only_a_regular_file_is_written) {
    ASSERT_TRUE(QDir(directory.path()).mkdir(kLongTableName));
    expectRefused(exportTo(path), kReasonIsDirectory.source);
    expectRefused(exportTo(QStringLiteral("/dev/full")), kReasonNotRegular.source);
}

TEST_F(RefusedFileTest, a_table_another_export_writes_is_left_as_it_is) {
    writeFile(path, "\r\n the earlier table");
    QFile held(path);  // as an export under way holds it
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(flock(held.handle(), LOCK_EX | LOCK_NB), 0);
    expectRefused(exportTo(path), kReasonBusy.source);
    EXPECT_EQ(contents(path), "\r\n the earlier table");
    EXPECT_EQ(leftBeside(path), QStringList());
}

TEST_F(RefusedFileTest, a_table_made_read_only_is_not_replaced) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
    writeFile(path, "read only");
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0444), 0);
    expectRefused(exportTo(path), kReasonPermission.source);
    EXPECT_EQ(contents(path), "read only");
    EXPECT_EQ(leftBeside(path), QStringList());
}

// What others plant beside the table, under the name a temporary file once had or any other,
// is never taken over: the records go into a file of the export's own.
TEST_F(RefusedFileTest, files_planted_beside_the_table_are_left_alone) {
    const QString someone = directory.filePath("someone.txt");
    writeFile(someone, "keep me");
    const QByteArray planted =
        QFile::encodeName(directory.filePath("." + kLongTableName + ".part"));
    const std::function<int()> plants[] = {
        [&] { return symlink(QFile::encodeName(someone), planted); },
        [&] { return link(QFile::encodeName(someone), planted); },
        [&] { return mkfifo(planted, 0600); },
    };
    for (const auto& plant : plants) {
        for (const OpenUnnamed& open :
             {OpenUnnamed(systemOpenUnnamed), OpenUnnamed(noUnnamedFiles)}) {
            ASSERT_EQ(plant(), 0) << std::strerror(errno);
            HeadlessConverter converter;
            DiskTableFile file(QFile::encodeName(path).toStdString(), TextEncoding::Gbk,
                               systemFreeSpace, systemWriteAt, open);
            EXPECT_EQ(writeTable(converter.model, kWholeDegrees, file).status,
                      TableOutcome::Status::Completed);
            EXPECT_EQ(contents(someone), "keep me");
            EXPECT_EQ(expectCleanPrefix(path, kWholeDegrees), 1051u);
            ASSERT_EQ(unlink(planted), 0);
            ASSERT_TRUE(QFile::remove(path));
        }
    }
}

TEST_F(RefusedFileTest, a_table_larger_than_the_free_space_writes_nothing) {
    const auto kilobyte = [](const std::filesystem::path&) { return std::uint64_t(1024); };
    const TableOutcome outcome = exportTo(path, kilobyte);
    expectRefused(outcome, "磁盘空间不足：分度表约需 ");
    EXPECT_NE(outcome.error.find("可用 1.0 KB"), std::string::npos) << outcome.error;
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(leftBeside(path), QStringList());
}

// The size is estimated through the main window's fields before the file may refuse the table:
// the window once went on showing a sample row (…8382 ℃ / 99.999 Ω) after a refusal.
TEST_F(RefusedFileTest, a_refused_table_leaves_the_fields_showing_what_they_showed) {
    HeadlessConverter converter;
    const MainControls& fields = converter.model.controls();
    converter.model.rtd().Text2_Click();
    fields.Text2.setText("109.735");
    const std::string before[] = {fields.Text1.text(), fields.Text2.text()};
    ASSERT_EQ(before[0], "25.00");
    DiskTableFile file(QFile::encodeName(path).toStdString(), TextEncoding::Gbk,
                       [](const std::filesystem::path&) { return std::uint64_t(1024); });
    expectRefused(writeTable(converter.model, kLongTable, file), "磁盘空间不足");
    EXPECT_EQ(fields.Text1.text(), before[0]);
    EXPECT_EQ(fields.Text2.text(), before[1]);
}

// Paths the system cannot follow give its reason in Chinese; a link among the directories is
// the user's choice and is followed.
TEST_F(RefusedFileTest, a_path_that_cannot_be_followed_is_refused_with_its_reason) {
    const QString plain = directory.filePath("plain.txt");
    writeFile(plain, "");
    ASSERT_TRUE(QFile::link(directory.filePath("loop"), directory.filePath("loop")));
    struct Case {
        QString path;
        std::string_view reason;
    };
    const Case cases[] = {
        {plain + "/table.txt", kReasonNotDirectory.source},
        {directory.filePath(QString(300, 'x')), kReasonNameTooLong.source},
        {directory.filePath("loop/table.txt"), kReasonLinkLoop.source},
        {directory.filePath("missing/table.txt"), kReasonMissing.source},
    };
    for (const Case& c : cases) expectRefused(exportTo(c.path), c.reason);

    ASSERT_TRUE(QDir(directory.path()).mkdir("real"));
    ASSERT_TRUE(QFile::link(directory.filePath("real"), directory.filePath("linked")));
    HeadlessConverter converter;
    DiskTableFile file(QFile::encodeName(directory.filePath("linked/t.txt")).toStdString());
    EXPECT_EQ(writeTable(converter.model, kWholeDegrees, file).status,
              TableOutcome::Status::Completed);
    EXPECT_TRUE(QFile::exists(directory.filePath("real/t.txt")));
}

TEST(ExportFaults, a_table_removed_before_it_is_done_is_not_made_again) {
    QTemporaryDir directory;
    const QString path = directory.filePath(kLongTableName);
    HeadlessConverter converter;
    DiskTableFile file(path.toStdString(), TextEncoding::Gbk, systemFreeSpace, systemWriteAt,
                       noUnnamedFiles);
    AtRow remove(20000, [&] {
        return QFile::remove(QString::fromStdString(file.temporaryPath().native()));
    });
    const TableOutcome outcome = writeTable(converter.model, kLongTable, file, &remove);
    EXPECT_EQ(outcome.status, TableOutcome::Status::Failed);
    EXPECT_EQ(outcome.error, kReasonRemoved.source);
    EXPECT_FALSE(outcome.earlierTable);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(leftBeside(path), QStringList());
}

// Any name the file system takes will do: the records' file's name does not grow with it.
TEST(ExportFaults, a_name_of_255_bytes_is_written) {
    QTemporaryDir directory;
    for (const OpenUnnamed& open : {OpenUnnamed(systemOpenUnnamed), OpenUnnamed(noUnnamedFiles)}) {
        const QString path = directory.filePath(QString(251, 'x') + ".txt");
        HeadlessConverter converter;
        DiskTableFile file(QFile::encodeName(path).toStdString(), TextEncoding::Gbk,
                           systemFreeSpace, systemWriteAt, open);
        EXPECT_EQ(writeTable(converter.model, kWholeDegrees, file).status,
                  TableOutcome::Status::Completed);
        EXPECT_EQ(expectCleanPrefix(path, kWholeDegrees), 1051u);
        ASSERT_TRUE(QFile::remove(path));
    }
}

// A new table has what any new file of the user's has, however its records were written: the
// named file is private while it is written, the table is not.
TEST(ExportFaults, a_new_table_has_the_permissions_the_umask_gives) {
    QTemporaryDir directory;
    const mode_t before = umask(022);
    for (const OpenUnnamed& open : {OpenUnnamed(systemOpenUnnamed), OpenUnnamed(noUnnamedFiles)}) {
        const QString path = directory.filePath("new.txt");
        HeadlessConverter converter;
        DiskTableFile file(QFile::encodeName(path).toStdString(), TextEncoding::Gbk,
                           systemFreeSpace, systemWriteAt, open);
        EXPECT_EQ(writeTable(converter.model, kWholeDegrees, file).status,
                  TableOutcome::Status::Completed);
        struct stat info {};
        ASSERT_EQ(stat(QFile::encodeName(path), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0644u);
        ASSERT_TRUE(QFile::remove(path));
    }
    umask(before);
}

// The new table is the earlier one's in all the user may keep: its permissions and its group.
TEST(ExportFaults, a_replaced_table_keeps_its_group_and_permissions) {
    if (geteuid() != 0 && getgroups(0, nullptr) < 2) GTEST_SKIP() << "the user has one group";
    QTemporaryDir directory;
    const QString path = directory.filePath("grouped.txt");
    writeFile(path, "earlier");
    std::vector<gid_t> groups(std::size_t(std::max(getgroups(0, nullptr), 0)));
    ASSERT_GE(getgroups(int(groups.size()), groups.data()), 0);
    gid_t other = geteuid() == 0 ? gid_t(12345) : gid_t(-1);
    for (gid_t g : groups)
        if (g != getegid()) other = g;
    ASSERT_EQ(chown(QFile::encodeName(path), uid_t(-1), other), 0);
    ASSERT_EQ(chmod(QFile::encodeName(path), 0640), 0);
    HeadlessConverter converter;
    DiskTableFile file(QFile::encodeName(path).toStdString());
    EXPECT_EQ(writeTable(converter.model, kWholeDegrees, file).status,
              TableOutcome::Status::Completed);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path), &info), 0);
    EXPECT_EQ(info.st_gid, other);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// The free space asked for is the table's own size and a small margin: the 18.68 MB Pt100 table
// at 0.001 °C fits on 20 MiB, its 15.53 MB CSV form on 16 MiB, and neither on a little less
// than its size.
TEST(ExportFaults, the_free_space_asked_for_is_the_tables_size_and_a_small_margin) {
    struct Case {
        TableFormat format;
        std::uint64_t free;
        std::uint64_t tableBytes;
    };
    const Case cases[] = {{TableFormat::Gbk, 20 << 20, 18680043},
                          {TableFormat::Csv, 16 << 20, 15530027}};
    const TableRequest request{TableKind::ResistanceByTemperature, "Pt100热电阻分度表", -200, 850,
                               0.001f};
    for (const Case& c : cases) {
        QTemporaryDir directory;
        const QString path = directory.filePath("t.txt");
        TableLayout layout;
        layout.format = c.format;
        const TextEncoding encoding =
            c.format == TableFormat::Csv ? TextEncoding::Utf8 : TextEncoding::Gbk;
        for (const std::uint64_t free : {c.free, c.tableBytes - 100 * 1000}) {
            HeadlessConverter converter;
            DiskTableFile file(path.toStdString(), encoding,
                               [free](const std::filesystem::path&) { return free; });
            const TableOutcome outcome =
                writeTable(request, file, panelRows(converter.model, request.kind), layout);
            EXPECT_EQ(outcome.status, free == c.free ? TableOutcome::Status::Completed
                                                     : TableOutcome::Status::Refused)
                << free << " " << outcome.error;
        }
        EXPECT_EQ(QFileInfo(path).size(), qint64(c.tableBytes));
    }
}

TEST(SystemReason, is_in_chinese_for_the_common_failures_and_the_systems_text_otherwise) {
    const std::pair<int, std::string_view> reasons[] = {
        {ENOSPC, "磁盘空间不足"},
        {EDQUOT, "磁盘空间不足"},
        {EACCES, "权限不足"},
        {EPERM, "权限不足"},
        {ENOENT, "找不到文件或目录"},
        {EROFS, "文件系统只读"},
        {EFBIG, "文件超出允许的大小"},
        {EISDIR, "是一个目录"},
        {ENOTDIR, "路径中有一项不是目录"},
        {ENAMETOOLONG, "文件名太长"},
        {ETXTBSY, "文件正被执行"},
        {ENXIO, kReasonNoDevice.source},
        {ELOOP, kReasonLinkLoop.source},
        {EIO, kReasonInputOutput.source},
    };
    for (const auto& [error, reason] : reasons) EXPECT_EQ(systemReason(error), reason) << error;
    EXPECT_EQ(systemReason(EBADF), std::strerror(EBADF));
}

}  // namespace
}  // namespace kelvora::table
