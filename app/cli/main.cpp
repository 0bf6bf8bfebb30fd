// SPDX-License-Identifier: MIT
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/cli.h"

int main(int argc, char** argv) {
    // A closed pipe ends the program quietly, as it ends coreutils' programs: by SIGPIPE at the
    // write that meets it, whatever the parent left the signal at.
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
    // Buffered standard streams: a million values from a file go through at full speed, and
    // standard input can tell whether the next line is already there.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return kelvora::cli::run(args, std::cin, std::cout, std::cerr);
}
