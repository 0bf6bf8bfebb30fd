#include "app/cli/cli.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "app/cli/printable.h"
#include "app/cli/usage.h"

namespace kelvora::cli {
namespace {

constexpr const char* kUsage =
    "usage: kelvora-cli convert TYPE --temp|--emf|--res VALUE... [OPTIONS]\n"
    "       kelvora-cli table TYPE KIND START END STEP [--dir DIR|--out FILE] [--format gbk|csv]\n"
    "                         [OPTIONS]\n"
    "       kelvora-cli types                                     (kelvora-cli --help)\n";

constexpr const char* kHelp =
    "kelvora-cli: Kelvora's converter, driven from the command line.\n"
    "\n"
    "  kelvora-cli convert TYPE --temp VALUE...   temperature (°C) to EMF or resistance\n"
    "  kelvora-cli convert TYPE --emf VALUE...    EMF (mV) to temperature, thermocouples\n"
    "  kelvora-cli convert TYPE --res VALUE...    resistance (Ω) to temperature, RTDs\n"
    "\n"
    "TYPE is a thermocouple letter (S R B K N E J T) or a resistance thermometer\n"
    "(Pt10 Pt100 Pt1000 Pt500 Pt800 Cu10 Cu50 Cu100 BA1 BA2 G53).\n"
    "Each VALUE is pasted into the field as the desktop program would take it, and the\n"
    "text the other field then shows is printed, one line per value; an empty line when\n"
    "the conversion put nothing there. So a thermocouple value out of range prints an\n"
    "empty line, and a resistance thermometer's temperature out of range prints 0.000.\n"
    "A value the field reads only in part (1,5 reads 1, abc reads 0) converts the same\n"
    "way and gives a warning on standard error.\n"
    "A VALUE of - reads values from standard input, one per line, and prints each answer\n"
    "as soon as its line is read. A message the program would show goes to standard error\n"
    "as TITLE: MESSAGE, and the exit code is then 1; bad usage exits with 2, and output\n"
    "that cannot be written (a full disk, a closed pipe) with 3.\n"
    "\n"
    "OPTIONS, each usable with the others (without them everything is as in the window):\n"
    "  --cj T        thermocouples: the reference junction at T instead of 0 °C. With --temp\n"
    "                the EMF printed is E(t) - E(T); with --emf the temperature whose E(t) is\n"
    "                the reading plus E(T).   convert K --temp 100 --cj 25          3.096\n"
    "  --unit C|F|K  the temperatures read and printed, T of --cj among them, in °C, °F or K;\n"
    "                the limits are checked in °C.   convert K --temp 212 --unit F   4.096\n"
    "  --cvd R0,A,B,C  platinum types: a calibrated sensor's Callendar-Van Dusen coefficients\n"
    "                from its certificate, in place of the type's R0 and coefficients; the\n"
    "                type's range stays.\n"
    "                convert Pt1000 --cvd 1000,3.9083e-3,-5.775e-7,-4.183e-12 --temp -200\n"
    "                                                                  185.201\n"
    "  --exact       EMF and resistance to temperature solve the forward function itself, to\n"
    "                1e-9 mV or Ω, instead of the standard's inverse polynomial or the copper\n"
    "                refinement.   convert K --emf 4.096 --exact   99.99 (without: 99.96)\n"
    "With options a resistance beyond the type's range gives the range end, with two\n"
    "decimals like every temperature.\n"
    "\n"
    "  kelvora-cli table TYPE KIND START END STEP [--dir DIR|--out FILE] [--format gbk|csv]\n"
    "                    [OPTIONS]\n"
    "\n"
    "writes the graduation table the export window writes, byte for byte and under the same\n"
    "name, into DIR (default: the current directory), and prints the path written. KIND is\n"
    "R(t) or t(R) for a resistance thermometer, E(t) or t(E) for a thermocouple; the export\n"
    "window's checks apply, and a refusal goes to standard error with exit code 1. The file\n"
    "is written as the window writes it: never through a link, one export at a time, not at\n"
    "all when it would not fit, and after a failure it holds whole rows only.\n"
    "  --out FILE    writes FILE instead (--out - : standard output).\n"
    "  --format csv  UTF-8, comma-separated, one header line naming each column with its unit\n"
    "                (t/°C,R/Ω), LF line ends, values as in the GBK table; a .csv name.\n"
    "The OPTIONS above apply to every table kind; START, END and STEP of a temperature are in\n"
    "the --unit, and the title record names the options used.\n"
    "                table K 'E(t)' 0 100 1 --cj 25 --format csv --out -\n"
    "\n"
    "  kelvora-cli types\n"
    "\n"
    "lists every type, one tab-separated line each: name, kind, temperature range, signal\n"
    "range and its table's caption.\n";

}  // namespace

int usageError(std::ostream& err, const std::string& problem) {
    err << "kelvora-cli: " << problem << '\n' << kUsage;
    return kExitUsage;
}

int outputError(std::ostream& err) {
    const int error = errno;
    err << "kelvora-cli: cannot write the output: "
        << (error != 0 ? std::strerror(error) : "the write failed") << '\n';
    return kExitOutput;
}

int run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
    if (args.empty()) return usageError(err, "no command given");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out << kHelp;
        return 0;
    }
    if (args[0] == "convert") return convert(args.subspan(1), in, out, err);
    if (args[0] == "table") return table(args.subspan(1), out, err);
    if (args[0] == "types") return types(args.subspan(1), out, err);
    return usageError(err, "unknown command '" + printable(args[0]) + "'");
}

}  // namespace kelvora::cli
