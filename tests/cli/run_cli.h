// SPDX-License-Identifier: MIT
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/cli/cli.h"

namespace kelvora::cli {

// kelvora-cli run in this process: its exit code and what it printed.
struct Result {
    int code;
    std::string out;
    std::string err;
};

inline Result runCli(std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = run(args, in, out, err);
    return {code, out.str(), err.str()};
}

// The same with --lang en: the command line's own words as its tests of them were written.
inline Result runCliInEnglish(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), {"--lang", "en"});
    return runCli(std::move(args), input);
}

}  // namespace kelvora::cli
