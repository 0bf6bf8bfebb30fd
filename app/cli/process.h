// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace kelvora::cli {

// The process set up for kelvora-cli's streams before anything is read or written: on Linux a
// closed pipe ends it by SIGPIPE; on Windows the standard streams carry bytes as they are (no
// CR before each LF) and the console shows UTF-8.
void prepareProcess();

// The arguments after the program's name, in UTF-8: on Windows from the UTF-16 command line,
// since argv holds them in the ANSI code page.
std::vector<std::string> programArguments(int argc, char** argv);

}  // namespace kelvora::cli
