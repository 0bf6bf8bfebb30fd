// SPDX-License-Identifier: MIT
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "app/cli/process.h"

int main(int argc, char** argv) {
    kelvora::cli::prepareProcess();
    // Buffered standard streams: a million values from a file go through at full speed, and
    // standard input can tell whether the next line is already there.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const std::vector<std::string> args = kelvora::cli::programArguments(argc, argv);
    return kelvora::cli::run(args, std::cin, std::cout, std::cerr);
}
