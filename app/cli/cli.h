#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace kelvora::cli {

// kelvora-cli with its arguments (without the program name). Exit codes: 0 done, 1 the
// converter showed a message or a table could not be written, 2 bad usage, 3 the output could
// not be written.
int run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err);

// `convert TYPE --temp|--emf|--res VALUE...`, args starting after "convert".
int convert(std::span<const std::string> args, std::istream& in, std::ostream& out,
            std::ostream& err);

// `table TYPE KIND START END STEP [--dir DIR | --out FILE] [--format gbk|csv] [options]`, args
// starting after "table".
int table(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// `types`: every type with its ranges, from the catalogues.
int types(std::span<const std::string> args, std::ostream& out, std::ostream& err);

inline constexpr int kExitMessage = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitOutput = 3;

}  // namespace kelvora::cli
