// SPDX-License-Identifier: MIT
// kelvora-cli as a process: its input and output are pipes, files and devices.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "app/cli/cli.h"
#include "common/version.h"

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
    env.insert(QStringLiteral("KELVORA"), QStringLiteral(KELVORA_PROGRAM));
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
    for (const char* command : {"convert K --temp 100", "--help", "convert --help", "--version",
                                "types", "verify", "table K 'E(t)' 0 2 1 --out -"}) {
        const Shell full = shell(QStringLiteral("\"$CLI\" %1 > /dev/full").arg(command));
        EXPECT_EQ(full.code, kExitOutput) << command;
        EXPECT_TRUE(full.err.contains("kelvora-cli: 无法写入输出：磁盘空间不足"))
            << command << ": " << full.err.toStdString();
    }
}

// As coreutils' programs end: at the write that meets the closed pipe, by SIGPIPE, silently,
// also when the parent left the signal ignored.
TEST(CliProgram, a_closed_pipe_ends_the_program_quietly_by_sigpipe) {
    for (const char* ignored : {"", "trap '' PIPE; "}) {
        const Shell closed = shell(
            QStringLiteral(
                "%1err=$(mktemp); yes 100 | \"$CLI\" convert K --temp - 2>\"$err\" | head -n 1 "
                ">/dev/null; echo \"${PIPESTATUS[1]}\"; cat \"$err\"; rm \"$err\"")
                .arg(ignored));
        EXPECT_EQ(closed.out, "141\n") << "'" << ignored << "': " << closed.out.toStdString();
    }
}

TEST(CliProgram, a_read_error_is_reported_with_exit_1_and_not_taken_for_the_end) {
    struct Case {
        const char* redirection;
        const char* language;
        const char* message;
    };
    for (const Case& c :
         {Case{"< /tmp", "zh", "kelvora-cli: 无法读取 标准输入：是一个目录\n"},
          Case{"< /tmp", "en", "kelvora-cli: cannot read standard input: Is a directory\n"},
          Case{"<&-", "en", "kelvora-cli: cannot read standard input: Bad file descriptor\n"}}) {
        const Shell r = shell(QStringLiteral("\"$CLI\" --lang %1 convert K --temp 100 - %2")
                                  .arg(c.language, c.redirection));
        EXPECT_EQ(r.code, kExitMessage) << c.redirection;
        EXPECT_EQ(r.out, "4.096\n") << "the values before still convert";
        EXPECT_EQ(r.err, QByteArray(c.message));
    }
}

// A 600 MB line once failed to allocate and silently ended the input; /dev/zero grew to
// gigabytes. Now the memory stays bounded: a 400 MB line, refused, within 200 MB of address
// space, the program and its libraries included.
TEST(CliProgram, memory_stays_bounded_whatever_the_input) {
    const Shell r = shell(
        QStringLiteral("ulimit -v 200000; { head -c 400000000 /dev/zero; printf '\\n100\\n'; } | "
                       "\"$CLI\" convert K --temp -"));
    EXPECT_EQ(r.code, kExitMessage);
    EXPECT_EQ(r.out, "\n4.096\n");
    EXPECT_EQ(r.err, "kelvora-cli: 警告：标准输入的第 1 行超过 1 MiB：未换算\n");
}

TEST(CliProgram, an_answer_goes_out_before_a_read_that_may_wait_for_the_rest_of_a_line) {
    QProcess cli;
    cli.start(QStringLiteral(KELVORA_CLI), {"convert", "K", "--temp", "-"});
    ASSERT_TRUE(cli.waitForStarted());
    for (const auto& [input, answer] :
         {std::pair{"100\n", "4.096\n"}, {"200\n30", "8.138\n"}, {"0\n", "12.209\n"}}) {
        cli.write(input);
        QByteArray got;
        while (got.size() < qsizetype(std::strlen(answer)) && cli.waitForReadyRead(5000))
            got += cli.readAllStandardOutput();
        EXPECT_EQ(got, answer) << "after " << input;
    }
    cli.closeWriteChannel();
    ASSERT_TRUE(cli.waitForFinished(5000));
    EXPECT_EQ(cli.exitCode(), 0);
}

TEST(CliProgram, the_desktop_program_answers_help_and_version_without_a_display) {
    const QString noDisplay =
        QStringLiteral("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"$KELVORA\" ");
    const Shell version = shell(noDisplay + "--version");
    EXPECT_EQ(version.code, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, QByteArray("kelvora ") + kVersionText + "\n");
    const Shell help = shell(noDisplay + "--help");
    EXPECT_EQ(help.code, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith("usage: kelvora [--help | --version]"));
    EXPECT_NE(shell(noDisplay + "--help > /dev/full").code, 0);
}

// Without a display an unknown option ended in Qt's abort ("Reinstalling the application may fix
// this problem", exit 134); with one it was silently ignored. Either way it is named now, exit 2,
// while Qt's own options and their values still pass.
TEST(CliProgram, the_desktop_program_refuses_an_unknown_option_with_or_without_a_display) {
    QTemporaryDir runtime;  // for a program that started after all
    const QString noDisplay =
        QStringLiteral(
            "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR='%1' "
            "\"$KELVORA\" ")
            .arg(runtime.path());
    const QString offscreen =
        QStringLiteral(
            "env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='%1' timeout 20 \"$KELVORA\" ")
            .arg(runtime.path());
    for (const QString& start : {noDisplay, offscreen}) {
        for (const char* given : {"--bogus", "-V", "-style fusion --helpp=1"}) {
            const Shell r = shell(start + given);
            const QByteArray name = QByteArray(given).split(' ').last().split('=').first();
            EXPECT_EQ(r.code, 2) << given << ": " << r.err.toStdString();
            EXPECT_TRUE(r.err.startsWith("kelvora: unknown option '" + name + "'\n"))
                << r.err.toStdString();
            EXPECT_FALSE(r.err.contains("Reinstalling")) << r.err.toStdString();
            EXPECT_EQ(r.out, "");
        }
    }
    const Shell version = shell(noDisplay + "-reverse --style=fusion --version");
    EXPECT_EQ(version.code, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, QByteArray("kelvora ") + kVersionText + "\n");
}

// The windows' language is chosen before Qt starts: zh or en, with or without '=', and nothing
// else, which is refused as an unknown option is, without a display.
TEST(CliProgram, the_desktop_program_takes_zh_or_en_for_its_language_and_refuses_another) {
    const QString noDisplay =
        QStringLiteral("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"$KELVORA\" ");
    for (const char* given : {"--lang en --version", "--lang=zh --version", "-lang en --version"}) {
        const Shell r = shell(noDisplay + given);
        EXPECT_EQ(r.code, 0) << given << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, QByteArray("kelvora ") + kVersionText + "\n") << given;
    }
    struct Case {
        const char* given;
        QByteArray said;
    };
    const Case refused[] = {
        {"--lang fr", "kelvora: --lang takes zh or en, not 'fr'\n"},
        {"--lang=EN", "kelvora: --lang takes zh or en, not 'EN'\n"},
        {"--lang", "kelvora: --lang takes zh or en, not ''\n"},
    };
    for (const Case& c : refused) {
        const Shell r = shell(noDisplay + c.given);
        EXPECT_EQ(r.code, 2) << c.given;
        EXPECT_TRUE(r.err.startsWith(c.said + "usage: kelvora ")) << r.err.toStdString();
        EXPECT_EQ(r.out, "");
    }
}

// Found only through /proc/self/exe, NIST's tables were missing for a program away from them.
TEST(CliProgram, verify_away_from_its_data_reads_the_tables_from_the_installed_prefix) {
    QTemporaryDir directory;
    const Shell r =
        shell(QStringLiteral("cp \"$CLI\" '%1/' && LD_LIBRARY_PATH='%2' '%1/kelvora-cli' verify")
                  .arg(directory.path(), QStringLiteral(KELVORA_LIBRARY_DIR)));
    const std::string installed = KELVORA_INSTALLED_DATA "/nist-srd60";
    if (std::filesystem::is_directory(installed)) {
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
    } else {
        EXPECT_EQ(r.code, kExitMessage);
        EXPECT_TRUE(r.err.startsWith(
            QByteArray::fromStdString("kelvora-cli: 无法读取 " + installed + "/type_")))
            << r.err.toStdString();
    }
}

// On a terminal the progress ran into the path printed after it, and never showed the total.
TEST(CliProgram, the_progress_line_ends_on_the_total_and_the_path_has_a_line_of_its_own) {
    QTemporaryDir directory;
    const Shell r = shell(QStringLiteral("cd '%1' && script -qec \"'$CLI' table Pt100 'R(t)' -200 "
                                         "850 0.01\" /dev/null")
                              .arg(directory.path()));
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.split('\n');
    ASSERT_EQ(lines.size(), 3) << r.out.toStdString();  // the progress, the path, and nothing
    EXPECT_TRUE(lines[0].startsWith("\r10000 / 105001 rows")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].trimmed().endsWith("105001 rows written")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], "./Pt100热电阻分度表R(t).txt\r");
    EXPECT_EQ(lines[2], "");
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
    EXPECT_EQ(out.str(), root.path().toStdString() + "/caf\\xE9/K型热电偶分度表E(t).txt\n")
        << "the path echoed escaped";
    EXPECT_TRUE(std::filesystem::is_regular_file(written));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1)
        << "no second, renamed directory";
    std::filesystem::remove_all(directory);  // a name Qt cannot hold, so it cannot remove it
}

}  // namespace
}  // namespace kelvora::cli
