// SPDX-License-Identifier: MIT
#include <csignal>

#include "app/cli/process.h"

namespace kelvora::cli {

void prepareProcess() {
    // A closed pipe ends the program quietly, as it ends coreutils' programs: by SIGPIPE at the
    // write that meets it, whatever the parent left the signal at.
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
}

std::vector<std::string> programArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace kelvora::cli
