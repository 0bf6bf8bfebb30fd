#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <vector>

namespace {

// The built program, started as a user would, on the offscreen platform with a runtime
// directory of its own.
class SingleInstanceTest : public testing::Test {
protected:
    QProcess* start() {
        auto* process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(KELVORA_PROGRAM), {});
        EXPECT_TRUE(process->waitForStarted());
        processes.emplace_back(process);
        return process;
    }
    bool lockExists() { return QFile::exists(runtime.filePath(QStringLiteral("kelvora.lock"))); }
    void waitForLock() {
        QElapsedTimer timer;
        timer.start();
        while (!lockExists() && timer.elapsed() < 10000) QThread::msleep(20);
    }

    void TearDown() override {
        for (auto& p : processes) {
            p->kill();
            p->waitForFinished();
        }
    }

    QTemporaryDir runtime;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(SingleInstanceTest, a_second_start_ends_at_once_with_code_0_while_the_first_runs) {
    QProcess* first = start();
    waitForLock();
    ASSERT_TRUE(lockExists());
    QProcess* second = start();
    ASSERT_TRUE(second->waitForFinished(5000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, a_lock_left_by_a_killed_run_does_not_block_the_next_start) {
    QProcess* crashed = start();
    waitForLock();
    crashed->kill();
    crashed->waitForFinished();
    ASSERT_TRUE(lockExists()) << "a killed run leaves its lock behind";

    QProcess* next = start();
    EXPECT_FALSE(next->waitForFinished(1500)) << "the next start keeps running";
    EXPECT_EQ(next->state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, of_ten_programs_started_at_once_exactly_one_keeps_running) {
    for (int i = 0; i < 10; ++i) start();
    // QProcess learns of an exit only while it waits: give each its turn for a few seconds.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 4000)
        for (auto& p : processes) p->waitForFinished(20);
    int running = 0;
    for (auto& p : processes) {
        if (p->state() == QProcess::Running) {
            ++running;
        } else {
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p->exitCode(), 0);
        }
    }
    EXPECT_EQ(running, 1);
}

}  // namespace
