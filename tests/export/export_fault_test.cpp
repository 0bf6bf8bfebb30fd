// Exports that meet trouble: the command-line tool killed mid-way, a full disk, a file that
// becomes unwritable. Whatever happens, the file holds whole records of the table, in order.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "export/gbk_table_file.h"
#include "model/headless_converter.h"

namespace kelvora::table {
namespace {

const TableRequest kLongTable{TableKind::ResistanceByTemperature, "Pt100热电阻分度表", -200, 850,
                              0.0001f};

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
QByteArray expectedPrefix(std::size_t rows, const QString& path) {
    HeadlessConverter converter;
    GbkTableFile file(path);
    AtRow stop(rows, [] { return false; });
    writeTable(converter.model, kLongTable, file, &stop);
    return contents(path);
}

TEST(ExportFaults, a_killed_export_leaves_a_clean_prefix_of_the_table) {
    QTemporaryDir directory;
    QProcess cli;
    cli.start(QStringLiteral(KELVORA_CLI),
              {"table", "Pt100", "R(t)", "-200", "850", "0.0001", "--dir", directory.path()});
    ASSERT_TRUE(cli.waitForStarted());
    const QString path = directory.filePath(QStringLiteral("Pt100热电阻分度表R(t).txt"));
    QElapsedTimer clock;
    clock.start();
    while (QFileInfo(path).size() < 40000 && clock.elapsed() < 20000) QThread::msleep(10);
    cli.kill();
    cli.waitForFinished();
    ASSERT_EQ(cli.exitStatus(), QProcess::CrashExit) << "killed before it finished";

    const QByteArray bytes = contents(path);
    QStringDecoder gbk("GBK");
    const QString text = gbk.decode(bytes);
    ASSERT_FALSE(gbk.hasError());
    const QStringList records = text.split(QStringLiteral("\r\n"));
    ASSERT_GT(records.size(), 3);
    EXPECT_EQ(records[0], "") << "the file starts with CR LF";
    EXPECT_EQ(records[1], " 温度\t 阻值");
    EXPECT_EQ(records[2], " (℃) \t (Ω)");
    const QRegularExpression row(QStringLiteral("^ -?\\d+\\.\\d\\d\\t -?\\d+\\.\\d\\d\\d$"));
    for (qsizetype i = 3; i < records.size(); ++i)
        ASSERT_TRUE(row.match(records[i]).hasMatch())
            << "record " << i << ": " << records[i].toStdString();

    QTemporaryDir reference;
    EXPECT_EQ(bytes,
              expectedPrefix(std::size_t(records.size() - 3), reference.filePath("prefix.txt")));
}

TEST(ExportFaults, a_full_disk_at_the_start_writes_nothing_and_says_why) {
    HeadlessConverter converter;
    GbkTableFile file(QStringLiteral("/dev/full"));
    const TableOutcome outcome = writeTable(converter.model, kLongTable, file);
    EXPECT_EQ(outcome.status, TableOutcome::Status::Failed);
    EXPECT_EQ(outcome.rows, 0u);
    EXPECT_NE(outcome.error.find("No space left"), std::string::npos) << outcome.error;
}

// The table file is a link; mid-way it is pointed at a full disk or at nowhere.
class FileTurnsBadTest : public testing::TestWithParam<const char*> {};

TEST_P(FileTurnsBadTest, the_export_ends_in_order_and_keeps_its_rows) {
    QTemporaryDir directory;
    const QString real = directory.filePath("real.txt");
    const QString link = directory.filePath("Pt100热电阻分度表R(t).txt");
    ASSERT_TRUE(QFile(real).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(real, link));

    HeadlessConverter converter;
    GbkTableFile file(link);
    AtRow turnBad(5, [&] {
        QFile::remove(link);
        return QFile::link(QString::fromLatin1(GetParam()), link);
    });
    const TableOutcome outcome = writeTable(converter.model, kLongTable, file, &turnBad);
    EXPECT_EQ(outcome.status, TableOutcome::Status::Failed);
    EXPECT_EQ(outcome.rows, 5u);
    EXPECT_FALSE(outcome.error.empty());

    QTemporaryDir reference;
    EXPECT_EQ(contents(real), expectedPrefix(5, reference.filePath("prefix.txt")));
}

INSTANTIATE_TEST_SUITE_P(FullOrGone, FileTurnsBadTest,
                         testing::Values("/dev/full", "/nonexistent/dir/table.txt"));

}  // namespace
}  // namespace kelvora::table
