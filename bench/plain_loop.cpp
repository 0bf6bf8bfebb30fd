// SPDX-License-Identifier: MIT
// The yardstick for kelvora-cli's streams of values: a plain loop with none of the program's
// checks, messages or formats. It reads a line, reads its number with from_chars, evaluates
// type K's reference function, writes the EMF with to_chars to three decimals, and writes the
// line out. The polynomial is evaluated as ITS-90 prints it and as the panels must, c_i·t^i
// with each power by pow (the panels' own cost, which no faster path may drop); --horner
// evaluates it in Horner's form instead, for comparison. --column writes each line back with
// the EMF as a column after a comma, as kelvora-cli column does.
#include <charconv>
#include <cmath>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "thermocouple/coefficients/type_k.h"

namespace {

using namespace kelvora::thermocouple;

double emf(double t, bool horner) {
    const std::span<const double> c = t < 0 ? std::span<const double>(type_k::kForward2)
                                            : std::span<const double>(type_k::kForward1);
    double e = 0;
    if (horner)
        for (std::size_t i = c.size(); i-- > 0;) e = e * t + c[i];
    else
        for (std::size_t i = 0; i < c.size(); ++i) e += c[i] * std::pow(t, double(i));
    if (t >= 0) {
        const double d = t - type_k::kExponentialCentre;
        e += type_k::kExponential.amplitude * std::exp(type_k::kExponential.factor * d * d);
    }
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    bool horner = false, column = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        horner = horner || arg == "--horner";
        column = column || arg == "--column";
    }
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    char text[64];
    for (std::string line; std::getline(std::cin, line);) {
        double t = 0;
        std::from_chars(line.data(), line.data() + line.size(), t);
        const auto end =
            std::to_chars(text, text + sizeof text, emf(t, horner), std::chars_format::fixed, 3)
                .ptr;
        if (column) std::cout << line << ',';
        std::cout.write(text, end - text) << '\n';
    }
    return std::cout.flush() ? 0 : 1;
}
