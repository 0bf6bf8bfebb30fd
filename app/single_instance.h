// SPDX-License-Identifier: MIT
#pragma once

#include <QLockFile>
#include <QString>
#include <iosfwd>
#include <memory>

namespace kelvora {

// The one-instance rule: a lock file in the user's runtime directory, $XDG_RUNTIME_DIR, or
// without one a directory of the user's own under the temporary directory (kelvora-UID, mode
// 0700, checked to be theirs). Only a lock held by a live instance, a running program of this
// user under this program's name, keeps a second start out. Any other lock is stale: one naming
// a process that has ended or another program, and one that cannot be read once it is a few
// seconds old (a starting instance may not have written its lock yet). A stale lock, or a
// directory or a link in its place, is removed with a warning, or bypassed when it cannot be;
// a lock that cannot be made is reported and the program runs without it.
class SingleInstance {
public:
    enum class Start {
        Alone,        // this instance holds the lock
        AnotherRuns,  // a live instance holds it: this start ends
        Unguarded,    // no lock could be had: the program runs without the rule
    };
    // Problems go to `warnings`.
    Start acquire(std::ostream& warnings);

    // After AnotherRuns, when no instance answered on the channel: the lock only looked held.
    // It may be one this user can remove but not take (another user's, left by a killed
    // `sudo -E kelvora`, or one made unreadable), or it names a live process of this user's
    // under this program's name that holds no lock. It is removed, with a warning, and taken.
    Start takeOver(std::ostream& warnings);

    // Where the instance holding the lock listens for a second start; empty without a lock
    // directory. Beside the lock, or, where that path is too long for a local socket, in the
    // user's own directory under the temporary one.
    QString channelPath() const;

    // The directory the lock goes into; empty, with `problem` set, when there is none to use.
    static QString lockDirectory(QString* problem);

private:
    Start tryAcquire(const QString& path, std::ostream& warnings);
    QString lockPath() const;

    QString m_directory;
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace kelvora
