// SPDX-License-Identifier: MIT
// Every example of the table --help, the manual and the README show, run as a user types it,
// in an empty directory with the built kelvora-cli first on the path: it prints exactly what
// the table says, and ends with 0.
#include "app/cli/examples.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace kelvora::cli {
namespace {

TEST(Examples, each_prints_what_the_table_says) {
    const QString bin = QFileInfo(QStringLiteral(KELVORA_CLI)).absolutePath();
    for (const Example& example : kExamples) {
        QTemporaryDir directory;
        QProcess shell;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), bin + ":" + env.value(QStringLiteral("PATH")));
        shell.setProcessEnvironment(env);
        shell.setWorkingDirectory(directory.path());
        const QString command =
            QString::fromUtf8(example.command.data(), qsizetype(example.command.size()));
        shell.start(QStringLiteral("bash"), {"-o", "pipefail", "-c", command});
        ASSERT_TRUE(shell.waitForFinished(60000)) << example.command;
        EXPECT_EQ(shell.exitCode(), 0)
            << example.command << ": " << shell.readAllStandardError().toStdString();
        EXPECT_EQ(shell.readAllStandardOutput().toStdString(), example.output) << example.command;
    }
}

}  // namespace
}  // namespace kelvora::cli
