// Exports that meet trouble: the command-line tool killed mid-way, a planted link, a second
// exporter, a file removed or a disk that fills mid-way, too little space. Whatever happens,
// the file holds whole records of the table, in order, or is left as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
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

#include "export/export_texts.h"
#include "export/table_file.h"
#include "model/headless_converter.h"

namespace kelvora::table {
namespace {

const TableRequest kLongTable{TableKind::ResistanceByTemperature, "Pt100热电阻分度表", -200, 850,
                              0.0001f};
const QString kLongTableName = QStringLiteral("Pt100热电阻分度表R(t).txt");

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stops the export after `rows` rows, or runs `action` there and goes on.
struct AtRow : RowProgress {
    AtRow(std::size_t row, std::function<bool()> action) : row(row), action(std::move(action)) {}
    std::size_t row;
    std::function<bool()> action;
    bool keepGoing(std::size_t written, std::size_t) override { return written != row || action(); }
};

// The first `rows` rows of the long table, written in this process.
QByteArray expectedPrefix(std::size_t rows) {
    QTemporaryDir reference;
    const QString path = reference.filePath(QStringLiteral("prefix.txt"));
    HeadlessConverter converter;
    DiskTableFile file(path.toStdString());
    AtRow stop(rows, [] { return false; });
    writeTable(converter.model, kLongTable, file, &stop);
    return contents(path);
}

// The file holds the headers and whole rows of the long table, exactly its first rows.
// Returns how many rows.
std::size_t expectCleanPrefix(const QString& path) {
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
    EXPECT_EQ(bytes, expectedPrefix(rows));
    return rows;
}

void waitForSize(const QString& path, qint64 bytes) {
    QElapsedTimer clock;
    clock.start();
    while (QFileInfo(path).size() < bytes && clock.elapsed() < 20000) QThread::msleep(10);
}

// Kills the process as a crash would, but not inside a system call: the kernel may stop a
// write to a file that a kill catches half-way at a page boundary, whatever the program does.
// A stopped process has finished its write.
void killBetweenWrites(QProcess& process) {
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
    ::kill(pid, SIGKILL);
    process.waitForFinished();
}

// The command-line tool writing the long table into `directory`.
void startLongTable(QProcess& cli, const QTemporaryDir& directory) {
    cli.start(QStringLiteral(KELVORA_CLI),
              {"table", "Pt100", "R(t)", "-200", "850", "0.0001", "--dir", directory.path()});
    ASSERT_TRUE(cli.waitForStarted());
}

TEST(ExportFaults, a_killed_export_leaves_a_clean_prefix_of_the_table) {
    QTemporaryDir directory;
    QProcess cli;
    startLongTable(cli, directory);
    const QString path = directory.filePath(kLongTableName);
    waitForSize(path, 40000);
    killBetweenWrites(cli);
    ASSERT_EQ(cli.exitStatus(), QProcess::CrashExit) << "killed before it finished";
    EXPECT_GT(expectCleanPrefix(path), 0u);
}

TEST(ExportFaults, a_second_export_of_the_same_file_is_refused_and_the_first_goes_on) {
    QTemporaryDir directory;
    QProcess first;
    startLongTable(first, directory);
    const QString path = directory.filePath(kLongTableName);
    waitForSize(path, 40000);

    QProcess second;
    startLongTable(second, directory);
    ASSERT_TRUE(second.waitForFinished(10000)) << "refused at once";
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_NE(
        second.readAllStandardError().indexOf(QByteArray(kReasonBusy.data(), kReasonBusy.size())),
        -1);
    EXPECT_EQ(first.state(), QProcess::Running);

    const qint64 before = QFileInfo(path).size();
    waitForSize(path, before + 40000);
    EXPECT_GT(QFileInfo(path).size(), before) << "the first export carries on";
    killBetweenWrites(first);
    EXPECT_GT(expectCleanPrefix(path), 0u);
}

// What the writer meets before it starts: the file is refused with its reason, and whatever
// stood under that name is left as it was.
class RefusedFileTest : public testing::Test {
protected:
    TableOutcome exportTo(const QString& path, FreeSpace freeSpace = systemFreeSpace) {
        HeadlessConverter converter;
        DiskTableFile file(path.toStdString(), TextEncoding::Gbk, std::move(freeSpace));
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
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    ASSERT_TRUE(QFile::link(target, path));
    expectRefused(exportTo(path), kReasonLink);
    EXPECT_EQ(contents(target), "keep me");

    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(directory.filePath("nowhere.txt"), path));
    expectRefused(exportTo(path), kReasonLink);
    EXPECT_FALSE(QFile::exists(directory.filePath("nowhere.txt")))
        << "a dangling link makes no file";
}

TEST_F(RefusedFileTest, only_a_regular_file_is_written) {
    ASSERT_TRUE(QDir(directory.path()).mkdir(kLongTableName));
    expectRefused(exportTo(path), kReasonNotRegular);
    expectRefused(exportTo(QStringLiteral("/dev/full")), kReasonNotRegular);
}

TEST_F(RefusedFileTest, a_file_another_export_holds_is_left_as_it_is) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\r\n being written");
    file.flush();
    ASSERT_EQ(flock(file.handle(), LOCK_EX | LOCK_NB), 0);
    expectRefused(exportTo(path), kReasonBusy);
    EXPECT_EQ(contents(path), "\r\n being written");
}

TEST_F(RefusedFileTest, a_table_larger_than_the_free_space_writes_nothing) {
    const auto kilobyte = [](const std::filesystem::path&) { return std::uint64_t(1024); };
    const TableOutcome outcome = exportTo(path, kilobyte);
    expectRefused(outcome, "磁盘空间不足：分度表约需 ");
    EXPECT_NE(outcome.error.find("可用 1.0 KB"), std::string::npos) << outcome.error;
    EXPECT_FALSE(QFile::exists(path));
}

TEST(ExportFaults, a_file_removed_during_the_export_ends_it_and_is_not_made_again) {
    QTemporaryDir directory;
    const QString path = directory.filePath(kLongTableName);
    HeadlessConverter converter;
    DiskTableFile file(path.toStdString());
    AtRow remove(5, [&] { return QFile::remove(path); });
    const TableOutcome outcome = writeTable(converter.model, kLongTable, file, &remove);
    EXPECT_EQ(outcome.status, TableOutcome::Status::Failed);
    EXPECT_EQ(outcome.error, kReasonRemoved);
    EXPECT_FALSE(QFile::exists(path));
}

// A disk that fills after some rows, as a file-size limit makes it: the write that meets it
// goes over only in part.
TEST(ExportFaults, a_write_that_fails_part_way_leaves_whole_records_and_says_how_many) {
    QTemporaryDir directory;
    QProcess cli;
    const QString command = QStringLiteral("ulimit -f 100; trap '' XFSZ; exec \"$0\" \"$@\"");
    cli.start(QStringLiteral("bash"), {"-c", command, QStringLiteral(KELVORA_CLI), "table", "Pt100",
                                       "R(t)", "-200", "850", "0.0001", "--dir", directory.path()});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 1);
    const QString err = QString::fromUtf8(cli.readAllStandardError());

    const QString path = directory.filePath(kLongTableName);
    EXPECT_LE(QFileInfo(path).size(), 100 * 1024);
    EXPECT_GT(QFileInfo(path).size(), 90 * 1024) << "the rows before the limit are there";
    const std::size_t rows = expectCleanPrefix(path);
    EXPECT_TRUE(err.contains(QString::fromUtf8(kReasonTooLarge))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("the file holds %1 rows").arg(rows)))
        << err.toStdString();
}

TEST(SystemReason, is_in_chinese_for_the_common_failures_and_the_systems_text_otherwise) {
    EXPECT_EQ(systemReason(ENOSPC), "磁盘空间不足");
    EXPECT_EQ(systemReason(EACCES), "权限不足");
    EXPECT_EQ(systemReason(EPERM), "权限不足");
    EXPECT_EQ(systemReason(ENOENT), "找不到文件或目录");
    EXPECT_EQ(systemReason(EIO), std::strerror(EIO));
}

}  // namespace
}  // namespace kelvora::table
