// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The commands of kelvora-cli on their arguments as given, once the command line is parsed.
// Each returns its exit status.
namespace kelvora::cli {

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// A resistance thermometer's leads as typed: --wires, --leads, --lead-length,
// --lead-ohm-per-m and --mismatch.
struct LeadTexts {
    std::optional<std::string> wires;
    std::optional<std::string> perWire;
    std::optional<std::string> length;
    std::optional<std::string> perMetre;
    std::optional<std::string> mismatch;
};

// --junction (--cj), --unit, --cvd, --exact and the leads as typed; read by
// readConversionOptions.
struct OptionTexts {
    std::optional<std::string> junction;
    std::optional<std::string> unit;
    std::optional<std::string> calibration;
    std::optional<std::string> coefficients;
    bool exact = false;
    LeadTexts leads;
};

// What a value is: "--temp", "--emf", "--res" or "--signal".
struct ConvertArguments {
    std::string type;
    std::string direction;
    std::vector<std::string> values;  // "-" reads standard input
    OptionTexts options;
    bool asWindow = false;  // a line holds what the window's field shows, refused or not
};
int convert(const ConvertArguments& arguments, Streams streams);

struct TableArguments {
    std::string type;
    std::string kind;
    std::string start;
    std::string end;
    std::string step;
    std::optional<std::string> directory;
    std::optional<std::string> out;  // "-": standard output
    bool csv = false;
    OptionTexts options;
};
int table(const TableArguments& arguments, Streams streams);

struct ColumnArguments {
    std::string type;
    std::string direction;  // "--temp", "--emf", "--res" or "--signal"
    std::string column;     // digits count from 1; otherwise a header's name
    std::optional<std::string> junctionColumn;
    std::optional<std::string> delimiter;
    std::string file = "-";
    OptionTexts options;
};
int column(const ColumnArguments& arguments, Streams streams);

// A transmitter's range and what the loop-check sheet is asked for, as typed.
struct LoopArguments {
    std::string type;
    std::string low;
    std::string high;
    std::optional<std::string> points;  // "0,25,50,75,100"
    std::optional<std::string> output;  // "4,20", "1,5V"
    bool tsv = false;
    std::optional<std::string> out;  // none or "-": standard output
    OptionTexts options;
};
int loop(const LoopArguments& arguments, Streams streams);

// One reading, what is known beside it and the range expected, as typed.
struct DiagnoseArguments {
    std::string type;
    std::string direction;  // "--emf", "--res" or "--signal"
    std::string value;
    std::optional<std::string> cable;
    std::optional<std::string> leads;
    std::optional<std::string> expect;  // "80,120"
    OptionTexts options;                // --cj and --unit
};
int diagnose(const DiagnoseArguments& arguments, Streams streams);
// A tolerance class of a type at temperatures, as typed; --unit is the only option read.
struct ToleranceArguments {
    std::string type;
    std::string cls;
    std::vector<std::string> temperatures;
    bool film = false;  // --element film: the class as for a film element
    OptionTexts options;
};
int tolerance(const ToleranceArguments& arguments, Streams streams);

struct TypesArguments {};
int types(const TypesArguments& arguments, Streams streams);

struct VerifyArguments {
    bool csv = false;
};
int verify(const VerifyArguments& arguments, Streams streams);

}  // namespace kelvora::cli
