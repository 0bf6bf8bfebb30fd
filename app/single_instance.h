#pragma once

#include <QLockFile>
#include <QString>
#include <iosfwd>
#include <memory>

namespace kelvora {

// The one-instance rule: a lock file in the user's runtime directory, $XDG_RUNTIME_DIR, or
// without one a directory of the user's own under the temporary directory (kelvora-UID, mode
// 0700, checked to be theirs). Only a live instance holding the lock keeps a second start out;
// a lock that cannot be taken for any other reason is reported and the program runs without it.
class SingleInstance {
public:
    // False when another live instance runs. Problems go to `warnings`.
    bool acquire(std::ostream& warnings);

    // The directory the lock goes into; empty, with `problem` set, when there is none to use.
    static QString lockDirectory(QString* problem);

private:
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace kelvora
