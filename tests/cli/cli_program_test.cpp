// kelvora-cli as a process: its input and output are pipes, files and devices.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <sstream>

#include "app/cli/cli.h"

namespace kelvora::cli {
namespace {

// Runs a shell line in which "$CLI" is the tool; returns what it printed.
struct Shell {
    int code;
    QByteArray out;
    QByteArray err;
};
Shell shell(const QString& line) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CLI"), QStringLiteral(KELVORA_CLI));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("bash"), {"-c", line});
    EXPECT_TRUE(process.waitForFinished(20000)) << line.toStdString() << " did not return";
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(CliProgram, an_endless_input_streams_and_ends_when_the_reader_does) {
    const Shell r = shell(QStringLiteral("yes 100 | \"$CLI\" convert K --temp - | head -n 1"));
    EXPECT_EQ(r.out, "4.096\n");
}

TEST(CliProgram, a_slow_producer_sees_each_answer_at_once) {
    QProcess cli;
    cli.start(QStringLiteral(KELVORA_CLI), {"convert", "Pt100", "--temp", "-"});
    ASSERT_TRUE(cli.waitForStarted());
    for (const auto& [value, answer] : {std::pair{"100\n", "138.506\n"}, {"0\n", "100.000\n"}}) {
        cli.write(value);
        ASSERT_TRUE(cli.waitForReadyRead(5000)) << "no answer to " << value;
        EXPECT_EQ(cli.readAllStandardOutput(), answer);
    }
    cli.closeWriteChannel();
    ASSERT_TRUE(cli.waitForFinished(5000));
    EXPECT_EQ(cli.exitCode(), 0);
}

TEST(CliProgram, an_output_that_cannot_be_written_ends_with_a_message_and_code_3) {
    const Shell full = shell(QStringLiteral("\"$CLI\" convert K --temp 100 > /dev/full"));
    EXPECT_EQ(full.code, kExitOutput);
    EXPECT_TRUE(full.err.contains("cannot write the output: No space left on device"))
        << full.err.toStdString();

    const Shell closed = shell(QStringLiteral(
        "err=$(mktemp); yes 100 | \"$CLI\" convert K --temp - 2>\"$err\" | head -n 1 >/dev/null;"
        " echo \"${PIPESTATUS[1]}\"; cat \"$err\"; rm \"$err\""));
    EXPECT_TRUE(closed.out.startsWith("3\n")) << closed.out.toStdString();
    EXPECT_TRUE(closed.out.contains("cannot write the output: Broken pipe"))
        << closed.out.toStdString();
}

TEST(CliProgram, a_directory_name_that_is_not_utf8_is_used_byte_for_byte) {
    QTemporaryDir root;
    const std::filesystem::path directory =
        std::filesystem::path(root.path().toStdString()) / "caf\xE9";
    ASSERT_TRUE(std::filesystem::create_directory(directory));
    std::istringstream in;
    std::ostringstream out, err;
    const std::vector<std::string> args{"table", "K", "E(t)",  "0",
                                        "10",    "1", "--dir", directory.native()};
    ASSERT_EQ(run(args, in, out, err), 0) << err.str();
    const std::filesystem::path written = directory / "K型热电偶分度表E(t).txt";
    EXPECT_EQ(out.str(), written.native() + "\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(written));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1)
        << "no second, renamed directory";
    std::filesystem::remove_all(directory);  // a name Qt cannot hold, so it cannot remove it
}

}  // namespace
}  // namespace kelvora::cli
