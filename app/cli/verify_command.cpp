// SPDX-License-Identifier: MIT
#include <kelvora/kelvora.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "app/cli/commands.h"
#include "app/cli/data_directory.h"
#include "app/cli/nist_check.h"
#include "app/cli/printable.h"
#include "app/cli/published_points.h"
#include "app/cli/usage.h"
#include "common/number_text.h"
#include "common/path_text.h"
#include "common/version.h"

namespace kelvora::cli {
namespace {

// The report's figures, as the CSV names them and in the unit it gives them.
enum class Kind {
    AsPrinted,
    LibraryAsPrinted,
    InverseDeviation,
    InverseCoefficients,
    ExactResidual,
    RoundTrip
};
struct KindWords {
    std::string_view key;
    std::string_view unit;
};
constexpr KindWords kKinds[] = {{"as_printed", "points"},    {"library_as_printed", "points"},
                                {"inverse_deviation", "°C"}, {"inverse_coefficients", "°C"},
                                {"exact_residual", "mV"},    {"exact_round_trip", "°C"}};
constexpr const KindWords& words(Kind kind) { return kKinds[static_cast<int>(kind)]; }

// One line of the report: which figure, what was found, in which unit.
struct Line {
    std::string_view type;
    Kind kind;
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

std::string matchesText(const Figure& f) {
    return exactText(f.lowest) + " of " + std::to_string(f.points);
}

std::string spanText(const Figure& f, int decimals) {
    if (f.points == 0) return "-";
    return fixed(f.lowest, decimals) + " to " + fixed(f.highest, decimals) + " °C";
}

// A figure whose band changes from point to point, where some point lay outside its own: how
// many, as its lowest and highest may lie within the widest band and tell nothing.
std::optional<std::string> beyondText(const Figure& f) {
    if (f.beyondOwnBand == 0) return std::nullopt;
    return std::to_string(f.beyondOwnBand) + " of " + std::to_string(f.points) + " beyond";
}

void writeText(std::ostream& out, const Line& line) {
    const Figure& f = line.figure;
    std::string what, found, band;
    switch (line.kind) {
        case Kind::AsPrinted:
            what = "E(t) shown to 3 decimals as printed";
            found = matchesText(f);
            band = "all";
            break;
        case Kind::LibraryAsPrinted:
            what = "library E(t) to 3 decimals as printed";
            found = matchesText(f);
            band = "all";
            break;
        case Kind::InverseDeviation:
            what = "t(E(t)) - t, " + range(f);
            found = spanText(f, 5);
            band = bandText(f, f.band.low) + " to " + bandText(f, f.band.high) + " °C";
            break;
        case Kind::InverseCoefficients:
            what = "t(E) - NIST's t(E), " + range(f);
            found =
                "up to " + scientific(std::max(std::abs(f.lowest), std::abs(f.highest))) + " °C";
            band = "up to " + scientific(f.band.high) + " °C";
            break;
        case Kind::ExactResidual:
            what = "exact inverse, |E(t') - E(t)|";
            found = "up to " + scientific(f.highest) + " mV";
            band = "up to " + scientific(f.band.high) + " mV";
            break;
        case Kind::RoundTrip:
            what = "exact inverse t(printed E) - t";
            found = spanText(f, 4);
            band = "±" + significantText(f.ownBands.low, 3) + " to ±" +
                   significantText(f.ownBands.high, 3) + " °C";
            break;
    }
    if (const std::optional<std::string> beyond = beyondText(f)) found = *beyond;
    out << padded(std::string(line.type), 6) << padded(what, 40)
        << padded(std::to_string(f.points), 8) << padded(found, 26) << padded(band, 24)
        << (f.within() ? "ok" : "OUTSIDE") << '\n';
}

void writeCsv(std::ostream& out, const Line& line) {
    const Figure& f = line.figure;
    out << line.type << ',' << words(line.kind).key << ',' << exactText(f.range.low) << ','
        << exactText(f.range.high) << ',' << f.points << ',' << exactText(f.lowest) << ','
        << exactText(f.highest) << ',' << bandText(f, f.band.low) << ',' << bandText(f, f.band.high)
        << ',' << words(line.kind).unit << ',' << (f.within() ? "yes" : "no") << '\n';
}

// What the closing line names of a figure outside its band: "K exact_round_trip",
// "B inverse_coefficients 250 to 700 °C".
std::string failureName(const Line& line) {
    std::string name = std::string(line.type) + ' ' + std::string(words(line.kind).key);
    if (line.kind == Kind::InverseDeviation || line.kind == Kind::InverseCoefficients)
        name += ' ' + range(line.figure);
    return name;
}

std::vector<Line> reportLines(const TypeCheck& check) {
    std::vector<Line> lines{{check.type, Kind::AsPrinted, check.asPrinted},
                            {check.type, Kind::LibraryAsPrinted, check.libraryAsPrinted}};
    for (const Figure& f : check.inverse) lines.push_back({check.type, Kind::InverseDeviation, f});
    for (const Figure& f : check.inverseCoefficients)
        lines.push_back({check.type, Kind::InverseCoefficients, f});
    lines.push_back({check.type, Kind::ExactResidual, check.exact});
    lines.push_back({check.type, Kind::RoundTrip, check.roundTrip});
    return lines;
}

// A published point as the library gives it: what it is found off, and whether within its band.
struct PointCheck {
    const PublishedPoint& point;
    double deviation;  // Ω or °C
    bool within() const { return std::abs(deviation) <= point.band; }
};

PointCheck checkPoint(const PublishedPoint& p) {
    const Sensor sensor = *Sensor::find(p.type);
    const double found = p.fromTemperature
                             ? sensor.signal(p.t)
                             : sensor.temperature(p.signal, {.inverse = Inverse::Exact});
    return {p, found - (p.fromTemperature ? p.signal : p.t)};
}

std::string pointName(const PublishedPoint& p) {
    return p.fromTemperature ? "R(" + exactText(p.t) + " °C) - " + exactText(p.signal) + " Ω"
                             : "t(" + exactText(p.signal) + " Ω) - " + exactText(p.t) + " °C";
}

void writePoint(std::ostream& out, const PointCheck& c, bool csv) {
    const PublishedPoint& p = c.point;
    const std::string_view unit = p.fromTemperature ? "Ω" : "°C";
    if (csv) {
        out << p.type << ",published_point," << exactText(p.t) << ',' << exactText(p.t) << ",1,"
            << exactText(c.deviation) << ',' << exactText(c.deviation) << ',' << exactText(-p.band)
            << ',' << exactText(p.band) << ',' << unit << ',' << (c.within() ? "yes" : "no")
            << '\n';
        return;
    }
    out << padded(std::string(p.type), 13) << padded(pointName(p), 34)
        << padded(scientific(c.deviation) + " " + std::string(unit), 16)
        << padded("±" + significantText(p.band, 3) + " " + std::string(unit), 14)
        << padded(std::string(p.source), 28) << (c.within() ? "ok" : "OUTSIDE") << '\n';
}

// NIST's tables where KELVORA_NIST_DATA names them, else as installed beside the program.
std::filesystem::path nistDirectory() {
    const char* chosen = std::getenv("KELVORA_NIST_DATA");
    if (chosen != nullptr && *chosen != '\0') return chosen;
    return dataDirectory("nist-srd60");
}

}  // namespace

int verify(const VerifyArguments& arguments, Streams streams) {
    std::ostream& out = streams.out;
    const std::filesystem::path directory = nistDirectory();
    std::vector<TypeCheck> checks;
    std::size_t printedPoints = 0;
    for (const thermocouple::ThermocoupleType& type : thermocouple::kThermocoupleTypes) {
        std::string file = "type_" + std::string(type.letter) + ".tab";
        file[5] = char(file[5] - 'A' + 'a');
        const std::filesystem::path path = directory / file;
        std::ifstream in(path, std::ios::binary);
        if (!in) return readError(streams.err, printable(utf8Path(path)), errno);
        const auto read = readNistTable(in);
        if (const auto* problem = std::get_if<std::string>(&read))
            return readError(streams.err, printable(utf8Path(path)), *problem);
        const NistTable& table = std::get<NistTable>(read);
        if (table.type != type.letter)
            return readError(
                streams.err, printable(utf8Path(path)),
                "it holds type " + printable(table.type) + ", not " + std::string(type.letter));
        checks.push_back(checkAgainstNist(type, table));
        printedPoints += table.points.size();
    }

    if (arguments.csv)
        out << "type,figure,from_C,to_C,points,lowest,highest,band_low,band_high,unit,within\n";
    else
        out << "kelvora-cli " << kVersionText << " against NIST SRD 60, the ITS-90 thermocouple "
            << "tables of NIST Monograph 175\n(" << printable(utf8Path(directory)) << ").\n"
            << "A deviation lies within NIST's band when it rounds into it at the band's last "
               "stated digit.\n"
            << "The library's own figures: its E(t) against the printed digits, its t(E) against "
               "NIST's inverse\ncoefficients as these files print them (within the rounding of "
               "double precision), and its\nexact inverse of each printed E against the printed t "
               "(within half a unit of E's last digit\nover the slope there, ±0.0005 mV / dE/dt)."
               "\n\n"
            << padded("type", 6) << padded("figure", 40) << padded("points", 8)
            << padded("found", 26) << "band\n";
    std::vector<std::string> outside;
    for (const TypeCheck& check : checks) {
        for (const Line& line : reportLines(check)) {
            arguments.csv ? writeCsv(out, line) : writeText(out, line);
            if (!line.figure.within()) outside.push_back(failureName(line));
        }
    }
    if (!arguments.csv)
        out << "\nThe other families against the points their sources publish, as the library "
               "gives them:\n";
    for (const PublishedPoint& point : kPublishedPoints) {
        const PointCheck check = checkPoint(point);
        writePoint(out, check, arguments.csv);
        if (!check.within())
            outside.push_back(std::string(point.type) + " published_point " + exactText(point.t) +
                              " °C");
    }
    // The closing line; with CSV on standard error, so that the output stays one table.
    std::ostream& closing = arguments.csv ? streams.err : out;
    if (!arguments.csv) closing << '\n';
    if (outside.empty()) {
        closing << "verify: every figure is within its band: the conversions agree with NIST's "
                << printedPoints << " printed points\n";
    } else {
        closing << "verify: " << outside.size()
                << (outside.size() == 1 ? " figure lies" : " figures lie")
                << " outside its band (marked OUTSIDE): ";
        for (std::size_t i = 0; i < outside.size(); ++i)
            closing << (i == 0 ? "" : ", ") << outside[i];
        closing << '\n';
    }
    if (!out.flush()) return outputError(streams.err);
    return outside.empty() ? 0 : kExitMessage;
}

}  // namespace kelvora::cli
