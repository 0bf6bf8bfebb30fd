#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/cli.h"

int main(int argc, char** argv) {
    // A closed pipe is a failed write the tool reports, not a signal that ends it unseen.
    std::signal(SIGPIPE, SIG_IGN);
    // Buffered standard streams: a million values from a file go through at full speed, and
    // standard input can tell whether the next line is already there.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return kelvora::cli::run(args, std::cin, std::cout, std::cerr);
}
