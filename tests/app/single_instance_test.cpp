// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The built program, started as a user would, on the offscreen platform with a runtime
// directory of its own.
class SingleInstanceTest : public testing::Test {
protected:
    // `runtimeDirectory` for XDG_RUNTIME_DIR, or none at all when it is empty; the temporary
    // directory is a private one either way.
    QProcess* start(const QString& runtimeDirectory) {
        auto* process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TMPDIR"), temporary.path());
        if (runtimeDirectory.isEmpty())
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory);
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(KELVORA_PROGRAM), {});
        EXPECT_TRUE(process->waitForStarted());
        processes.emplace_back(process);
        return process;
    }
    QProcess* start() { return start(runtime.path()); }
    // Still running after a while: it did not take itself for a second instance.
    static bool keepsRunning(QProcess* process) {
        return !process->waitForFinished(1500) && process->state() == QProcess::Running;
    }
    bool lockExists() { return QFile::exists(runtime.filePath(QStringLiteral("kelvora.lock"))); }
    void waitForLock() {
        QElapsedTimer timer;
        timer.start();
        while (!lockExists() && timer.elapsed() < 10000) QThread::msleep(20);
    }
    QString lockPath() { return runtime.filePath(QStringLiteral("kelvora.lock")); }
    // The instance holding the lock listens beside it for a second start.
    bool holdsTheLock(QProcess* process) {
        QElapsedTimer timer;
        timer.start();
        while (!QFile::exists(runtime.filePath(QStringLiteral("kelvora.socket"))) &&
               timer.elapsed() < 10000 && process->state() == QProcess::Running)
            process->waitForFinished(20);  // reads what it prints meanwhile
        return QFile::exists(runtime.filePath(QStringLiteral("kelvora.socket")));
    }
    void makeOld(const QString& path) {
        const timeval minuteAgo[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
        ASSERT_EQ(lutimes(QFile::encodeName(path).constData(), minuteAgo), 0);
    }

    void TearDown() override {
        for (auto& p : processes) {
            p->kill();
            p->waitForFinished();
        }
    }

    QTemporaryDir runtime;
    QTemporaryDir temporary;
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

TEST_F(SingleInstanceTest, without_a_runtime_directory_the_lock_is_in_a_private_one_of_the_user) {
    QProcess* first = start(QString());
    const QString own = temporary.filePath(QStringLiteral("kelvora-%1").arg(getuid()));
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(own + "/kelvora.lock") && timer.elapsed() < 10000) QThread::msleep(20);
    struct stat info {};
    ASSERT_EQ(lstat(QFile::encodeName(own).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    QProcess* second = start(QString());
    ASSERT_TRUE(second->waitForFinished(5000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
}

// A crash can leave a lock that says nothing, or something else in its place: the program
// starts, takes the lock and says what it removed, leaving alone what a link points to.
TEST_F(SingleInstanceTest, a_stale_lock_or_a_thing_in_its_place_is_removed_and_the_program_starts) {
    const QString someone = temporary.filePath(QStringLiteral("someone.txt"));
    QFile file(someone);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    // In QLockFile's own form: process id, program, host.
    const auto lockOf = [](qint64 pid, const char* program) {
        return QByteArray::number(pid) + "\n" + program + "\n" +
               QSysInfo::machineHostName().toUtf8() + "\n";
    };
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    };
    struct Case {
        const char* what;
        std::function<void(const QString&)> plant;
        const char* warning;  // "" for none: Qt itself takes over a lock of a process that ended
    };
    constexpr qint64 kEndedProcess = 4194303;  // above any process id Linux hands out
    const Case cases[] = {
        {"empty", [](const QString& lock) { QFile(lock).open(QIODevice::WriteOnly); },
         "which could not be read"},
        {"garbage", [&](const QString& lock) { write(lock, "\x01\xfe garbage"); },
         "which could not be read"},
        {"another program's",
         [&](const QString& lock) { write(lock, lockOf(getpid(), "process_tests")); },
         "which named no running Kelvora of this user"},
        {"an ended process's",
         [&](const QString& lock) { write(lock, lockOf(kEndedProcess, "kelvora")); }, ""},
        {"a directory", [](const QString& lock) { QDir().mkdir(lock); }, "a directory stands"},
        {"a link", [&](const QString& lock) { QFile::link(someone, lock); }, "a link stands"},
        {"a FIFO", [](const QString& lock) { mkfifo(QFile::encodeName(lock).constData(), 0600); },
         "a special file stands"},
    };
    for (const Case& c : cases) {
        c.plant(lockPath());
        makeOld(lockPath());
        QProcess* process = start();
        EXPECT_TRUE(holdsTheLock(process)) << c.what;
        process->kill();
        process->waitForFinished();
        EXPECT_TRUE(process->readAllStandardError().contains(c.warning)) << c.what;
        QFile::remove(lockPath());
        QFile::remove(runtime.filePath(QStringLiteral("kelvora.socket")));
    }
    EXPECT_EQ(QFile(someone).size(), 7) << "a link's target is left alone";
}

// A start may find the lock of one that is still writing it: it waits for it a few seconds.
TEST_F(SingleInstanceTest,
       a_lock_just_made_and_never_written_is_taken_once_it_is_a_few_seconds_old) {
    QFile(lockPath()).open(QIODevice::WriteOnly);
    QProcess* process = start();
    EXPECT_FALSE(QFile::exists(runtime.filePath(QStringLiteral("kelvora.socket"))));
    EXPECT_TRUE(holdsTheLock(process));
    EXPECT_TRUE(process->readAllStandardError().contains("which could not be read"));
}

// What the lock file says does not matter while its holder runs.
TEST_F(SingleInstanceTest,
       a_lock_held_by_a_running_instance_keeps_a_second_start_out_whatever_it_says) {
    QProcess* first = start();
    ASSERT_TRUE(holdsTheLock(first));
    QFile lock(lockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write("garbage");
    lock.close();
    makeOld(lockPath());
    QProcess* second = start();
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
}

// A lock naming a live process of this user's called kelvora that holds no lock and answers
// nobody once kept every start out, silently: a start that gets no answer takes the lock over.
// So does one left by another user or made unreadable, which this user may remove but not take.
TEST_F(SingleInstanceTest, a_lock_whose_holder_never_answers_is_taken_over) {
    const QString impostor = temporary.filePath(QStringLiteral("kelvora"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), impostor));
    ASSERT_EQ(chmod(QFile::encodeName(impostor).constData(), 0755), 0);
    QProcess sleeper;
    sleeper.start(impostor, {"60"});
    ASSERT_TRUE(sleeper.waitForStarted());
    QFile lock(lockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(sleeper.processId()) + "\nkelvora\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    makeOld(lockPath());

    QProcess* process = start();
    EXPECT_TRUE(holdsTheLock(process));
    EXPECT_TRUE(keepsRunning(process));
    EXPECT_TRUE(process->readAllStandardError().contains("that no running Kelvora answered for"));
    sleeper.kill();
    sleeper.waitForFinished();
}

// One that holds the lock but does not answer yet (still starting, or its socket gone) keeps
// it: the lock is taken over only from nobody.
TEST_F(SingleInstanceTest, a_lock_held_by_an_instance_that_does_not_answer_is_not_taken_over) {
    QProcess* first = start();
    ASSERT_TRUE(holdsTheLock(first));
    ASSERT_TRUE(QFile::remove(runtime.filePath(QStringLiteral("kelvora.socket"))));
    QProcess* second = start();
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_FALSE(second->readAllStandardError().contains("removed"));
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(holdsTheLock(first)) << "it listens again";
}

// A local socket's path has room for 107 bytes: beside a lock in a runtime directory with a
// long name, the channel goes into the user's own directory under the temporary one.
TEST_F(SingleInstanceTest, a_runtime_directory_with_a_long_name_still_lets_a_second_start_through) {
    const QString longName = runtime.filePath(QString(100, 'r'));
    ASSERT_TRUE(QDir().mkdir(longName));
    QProcess* first = start(longName);
    const QString channel =
        temporary.filePath(QStringLiteral("kelvora-%1/kelvora.socket").arg(getuid()));
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(channel) && timer.elapsed() < 10000) first->waitForFinished(20);
    EXPECT_TRUE(QFile::exists(channel)) << first->readAllStandardError().toStdString();
    QProcess* second = start(longName);
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_FALSE(second->readAllStandardError().contains("removed")) << "it was answered";
    EXPECT_EQ(first->state(), QProcess::Running);
}

// Whatever keeps the lock from being made, the program starts and says why.
TEST_F(SingleInstanceTest, a_lock_that_cannot_be_made_is_reported_and_the_program_starts) {
    const QString notADirectory = temporary.filePath(QStringLiteral("file"));
    QFile(notADirectory).open(QIODevice::WriteOnly);
    const QString someoneElses = temporary.filePath(QStringLiteral("kelvora-%1").arg(getuid()));
    ASSERT_TRUE(QDir().mkdir(someoneElses));
    ASSERT_EQ(chmod(QFile::encodeName(someoneElses).constData(), 0777), 0);
    // A folder of the test's own that nothing may be written into; /sys was one, but not in a
    // chroot where it is a plain folder. Privileges that override permissions (root) can write
    // into it all the same, and leave it out.
    const QString unwritable = temporary.filePath(QStringLiteral("unwritable"));
    ASSERT_TRUE(QDir().mkdir(unwritable));
    ASSERT_EQ(chmod(QFile::encodeName(unwritable).constData(), 0555), 0);
    QStringList runtimeDirectories{notADirectory, QString()};
    if (access(QFile::encodeName(unwritable).constData(), W_OK) != 0)
        runtimeDirectories.append(unwritable);
    for (const QString& runtimeDirectory : runtimeDirectories) {
        QProcess* process = start(runtimeDirectory);
        EXPECT_TRUE(keepsRunning(process)) << runtimeDirectory.toStdString();
        EXPECT_TRUE(process->readAllStandardError().contains("starting without it"))
            << runtimeDirectory.toStdString();
    }
}

}  // namespace
