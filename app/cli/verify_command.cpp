// SPDX-License-Identifier: MIT
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <ostream>

#include "app/cli/cli.h"
#include "app/cli/commands.h"
#include "app/cli/data_directory.h"
#include "app/cli/nist_check.h"
#include "app/cli/printable.h"
#include "app/cli/usage.h"
#include "common/number_text.h"
#include "common/version.h"

namespace kelvora::cli {
namespace {

// One line of the report: which figure, what was found, in which unit.
struct Line {
    std::string_view type;
    std::string_view what;  // "as_printed", "inverse_deviation", "exact_residual"
    const Figure& figure;
};

std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string scientific(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1e", value);
    return text;
}

// A band's end as NIST states it, to its decimals.
std::string bandText(const Figure& f, double end) {
    return f.bandDecimals < 0 ? exactText(end) : fixed(end, f.bandDecimals);
}

std::string range(const Figure& f) {
    return exactText(f.range.low) + " to " + exactText(f.range.high) + " °C";
}

std::string padded(std::string text, std::size_t width) {
    std::size_t shown = 0;  // characters, not bytes: "°" takes two
    for (char c : text) shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (shown < width) text.append(width - shown, ' ');
    return text;
}

void writeText(std::ostream& out, const Line& line) {
    const Figure& f = line.figure;
    std::string what, found, band;
    if (line.what == "as_printed") {
        what = "E(t) shown to 3 decimals as printed";
        found = exactText(f.lowest) + " of " + std::to_string(f.points);
        band = "all";
    } else if (line.what == "inverse_deviation") {
        what = "t(E(t)) - t, " + range(f);
        found = f.points == 0 ? "-" : fixed(f.lowest, 5) + " to " + fixed(f.highest, 5) + " °C";
        band = bandText(f, f.band.low) + " to " + bandText(f, f.band.high) + " °C";
    } else {
        what = "exact inverse, |E(t') - E(t)|";
        found = "up to " + scientific(f.highest) + " mV";
        band = "up to " + scientific(f.band.high) + " mV";
    }
    out << padded(std::string(line.type), 6) << padded(what, 40)
        << padded(std::to_string(f.points), 8) << padded(found, 26) << padded(band, 24)
        << (f.within() ? "ok" : "OUTSIDE") << '\n';
}

void writeCsv(std::ostream& out, const Line& line) {
    const Figure& f = line.figure;
    const char* unit = line.what == "as_printed"       ? "points"
                       : line.what == "exact_residual" ? "mV"
                                                       : "°C";
    out << line.type << ',' << line.what << ',' << exactText(f.range.low) << ','
        << exactText(f.range.high) << ',' << f.points << ',' << exactText(f.lowest) << ','
        << exactText(f.highest) << ',' << bandText(f, f.band.low) << ',' << bandText(f, f.band.high)
        << ',' << unit << ',' << (f.within() ? "yes" : "no") << '\n';
}

}  // namespace

int verify(const VerifyArguments& arguments, Streams streams) {
    std::ostream& out = streams.out;
    const std::filesystem::path directory = dataDirectory("nist-srd60");
    std::vector<TypeCheck> checks;
    std::size_t printedPoints = 0;
    for (const thermocouple::ThermocoupleType& type : thermocouple::kThermocoupleTypes) {
        std::string file = "type_" + std::string(type.letter) + ".tab";
        file[5] = char(file[5] - 'A' + 'a');
        const std::filesystem::path path = directory / file;
        std::ifstream in(path, std::ios::binary);
        if (!in) return readError(streams.err, printable(path.native()), errno);
        const auto read = readNistTable(in);
        if (const auto* problem = std::get_if<std::string>(&read))
            return readError(streams.err, printable(path.native()), *problem);
        const NistTable& table = std::get<NistTable>(read);
        if (table.type != type.letter)
            return readError(
                streams.err, printable(path.native()),
                "it holds type " + printable(table.type) + ", not " + std::string(type.letter));
        checks.push_back(checkAgainstNist(type, table));
        printedPoints += table.points.size();
    }

    if (arguments.csv)
        out << "type,figure,from_C,to_C,points,lowest,highest,band_low,band_high,unit,within\n";
    else
        out << "kelvora-cli " << kVersionText << " against NIST SRD 60, the ITS-90 thermocouple "
            << "tables of NIST Monograph 175\n(" << printable(directory.native()) << ").\n"
            << "A deviation lies within NIST's band when it rounds into it at the band's last "
               "stated digit.\n\n"
            << padded("type", 6) << padded("figure", 40) << padded("points", 8)
            << padded("found", 26) << "band\n";
    std::size_t outside = 0;
    for (const TypeCheck& check : checks) {
        std::vector<Line> lines{{check.type, "as_printed", check.asPrinted}};
        for (const Figure& f : check.inverse) lines.push_back({check.type, "inverse_deviation", f});
        lines.push_back({check.type, "exact_residual", check.exact});
        for (const Line& line : lines) {
            arguments.csv ? writeCsv(out, line) : writeText(out, line);
            outside += !line.figure.within();
        }
    }
    // The closing line; with CSV on standard error, so that the output stays one table.
    std::ostream& closing = arguments.csv ? streams.err : out;
    if (!arguments.csv) closing << '\n';
    if (outside == 0)
        closing << "verify: every figure is within its band: the conversions agree with NIST's "
                << printedPoints << " printed points\n";
    else
        closing << "verify: " << outside << (outside == 1 ? " figure lies" : " figures lie")
                << " outside its band (marked OUTSIDE)\n";
    if (!out.flush()) return outputError(streams.err);
    return outside == 0 ? 0 : kExitMessage;
}

}  // namespace kelvora::cli
