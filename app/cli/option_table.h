// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

// kelvora-cli's operands and options, command by command: what each command's --help lists and
// the man page's OPTIONS section shows, in the project's words. The parser takes each option's
// value name and description from here, and refuses an option without a row.
namespace kelvora::cli {

struct OptionRow {
    std::string_view commands;  // the commands that take it, blank-separated; kelvora-cli: none
    std::string_view names;     // "--junction,--cj"; an operand's name in capitals
    std::string_view value;     // the value's name, "" for a flag or an operand
    std::string_view description;
};

// clang-format off
inline constexpr auto kOptions = std::to_array<OptionRow>({
    {"kelvora-cli convert table column loop types verify", "--help,-h", "", "prints the help; after a command, the command's"},
    {"kelvora-cli", "--version", "", "prints the version"},
    {"convert table column loop", "TYPE", "", "a thermocouple letter (S R B K N E J T) or a resistance thermometer (Pt10 Pt100 Pt1000 Pt500 Pt800 Cu10 Cu50 Cu100 BA1 BA2 G53)"},
    {"convert", "VALUE", "", "a value as the field takes it; - reads values from standard input, a line each"},
    {"convert", "--temp", "", "each VALUE is a temperature; one of --temp, --emf, --res and --signal is given"},
    {"convert", "--emf", "", "each VALUE is an EMF in mV (thermocouples)"},
    {"convert", "--res", "", "each VALUE is a resistance in Ω (resistance thermometers)"},
    {"convert", "--signal", "", "each VALUE is the sensor's signal, whichever it is"},
    {"convert", "--as-window", "", "a value the window does not convert prints what its field shows (a range end, 0.000 under a message box) in place of an empty line, and its messages as the window words them"},
    {"table", "KIND", "", "R(t) or t(R) for resistance thermometers, E(t) or t(E) for thermocouples"},
    {"table", "START", "", "the first row's value"},
    {"table", "END", "", "the last row's value at most"},
    {"table", "STEP", "", "from one row to the next"},
    {"table", "--dir", "DIR", "the directory the table goes to under its own name (default: the current one); not with --out"},
    {"table", "--out", "FILE", "the file to write; - is standard output. A file takes the table only once it is complete, and is never a symbolic link or a special file (the folders on the way are yours to choose)"},
    {"table", "--format", "gbk|csv", "gbk (the default): the export window's file; csv: UTF-8, comma-separated, a header naming each column with its unit, LF line ends"},
    {"column", "FILE", "", "the logger's file; - or none: standard input"},
    {"column", "--temp", "N", "column N holds temperatures; one of --temp, --emf, --res and --signal is given"},
    {"column", "--emf", "N", "column N holds EMF in mV (thermocouples)"},
    {"column", "--res", "N", "column N holds resistances in Ω (resistance thermometers)"},
    {"column", "--signal", "N", "column N holds the sensor's signal, whichever it is"},
    {"column", "--cj-column", "M", "column M holds each row's reference junction (in --unit); not with --junction"},
    {"column", "--delimiter", "D", "the delimiter; by default whichever of comma, tab and semicolon the first line holds most"},
    {"loop", "LOW", "", "the transmitter's range from this temperature (in --unit)"},
    {"loop", "HIGH", "", "to this one"},
    {"loop", "--points", "P,...", "the check points in % of the range (default 0,25,50,75,100)"},
    {"loop", "--output", "LOW,HIGH", "the output at 0 % and at 100 %, in mA, or in V with a V after it, 1,5V (default 4,20)"},
    {"loop", "--format", "csv|tsv", "comma- (the default) or tab-separated: UTF-8, a header naming each column with its unit, LF line ends"},
    {"loop", "--out", "FILE", "the file to write; - or none: standard output"},
    {"convert table column loop", "--junction,--cj", "T", "thermocouples: the reference junction at T (in --unit) instead of 0 °C"},
    {"convert table column loop", "--unit", "C|F|K", "the unit of every temperature read and written, T of --junction among them; the limits are checked in °C"},
    {"convert table column loop", "--cvd", "R0,A,B,C", "platinum types: a calibrated sensor's Callendar–Van Dusen coefficients from its certificate, in place of the type's; its range stays"},
    {"convert table column loop", "--coef", "V,...", "a sensor's own coefficients, in the order kelvora-cli types names them in its last column (NTC: A,B,C,tmin,tmax; NTC-beta: R0,β,t0,tmin,tmax; Ni1000-6180: R0,A,B,D,F); those left off keep the type's"},
    {"convert table column loop", "--exact", "", "EMF or resistance to temperature solves the forward function itself, to 1e-9 mV or Ω, instead of the standard's inverse"},
    {"verify", "--format", "text|csv", "text (the default), or csv: one line a figure, for a lab's records"},
});
// clang-format on

// Whether `row` belongs to `command` ("kelvora-cli" for the program itself).
constexpr bool takes(const OptionRow& row, std::string_view command) {
    for (std::string_view rest = row.commands; !rest.empty();) {
        const std::size_t blank = rest.find(' ');
        if (rest.substr(0, blank) == command) return true;
        rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
    }
    return false;
}

// The row of `command` whose names are `names` ("--junction,--cj") or include one name
// ("--cj"); nothing when it has none.
constexpr const OptionRow* findOption(std::string_view command, std::string_view name) {
    for (const OptionRow& row : kOptions) {
        if (!takes(row, command)) continue;
        if (row.names == name) return &row;
        for (std::string_view rest = row.names; !rest.empty();) {
            const std::size_t comma = rest.find(',');
            if (rest.substr(0, comma) == name) return &row;
            rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
        }
    }
    return nullptr;
}

// An operand's row names it in capitals; an option's begins with a dash.
constexpr bool isOperand(const OptionRow& row) { return !row.names.starts_with("-"); }

}  // namespace kelvora::cli
