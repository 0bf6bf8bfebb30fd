// SPDX-License-Identifier: MIT
#include "app/program_information.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string_view>

#include "common/version.h"

namespace kelvora {
namespace {

// Answers the two requests that need only text output: the arguments are scanned in order, the
// first match is printed to the given stream, and the result tells the caller whether to exit and
// with which status.
constexpr std::string_view kHelp =
    "usage: kelvora [--help | --version] [--lang zh|en] [Qt's options]\n"
    "\n"
    "Kelvora converts, live and both ways, between temperature and the EMF of thermocouples\n"
    "(S R B K N E J T, ITS-90) or the resistance of resistance thermometers (Pt10 … G53), and\n"
    "writes graduation tables. Its windows are in Simplified Chinese, or in English for an\n"
    "English locale. One runs at a time: a\n"
    "second start brings the running one's window forward.\n"
    "\n"
    "  --help      prints this help\n"
    "  --version   prints the version\n"
    "  --lang zh|en  the windows' language, before the one chosen in the engineer's window\n"
    "                and the locale's\n"
    "\n"
    "Qt's own options (-platform, -display …) work as in every Qt program. kelvora-cli does\n"
    "the same conversions from a shell: kelvora-cli --help.\n";

}  // namespace

std::optional<int> answerInformationRequest(std::span<char* const> args, std::ostream& out,
                                            std::ostream& err) {
    // Skips the program name; the check for an empty span matters because subspan(1) on one is
    // undefined.
    for (const char* arg : args.subspan(args.empty() ? 0 : 1)) {
        const std::string_view given = arg;
        // Unknown arguments are passed over, so "kelvora --lang en --version --help" prints the
        // version and never reaches --help.
        if (given == "--help" || given == "-h")
            out << kHelp;
        else if (given == "--version")
            out << "kelvora " << kVersionText << '\n';
        else
            continue;
        // Buffered text may fail only when written out, as on a full disk, so success is decided
        // after the flush.
        if (out.flush()) return 0;
        err << "kelvora: cannot write the output: " << std::strerror(errno) << '\n';
        return 1;
    }
    return std::nullopt;
}

}  // namespace kelvora
