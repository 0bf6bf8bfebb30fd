// SPDX-License-Identifier: MIT
// The yardsticks for kelvora-cli's streams of values: the plainest fast program, with none of
// the program's checks, messages or exact formats. It reads a line with fgets, its number with
// from_chars, evaluates the reference function in Horner's form straight from the coefficient
// file, writes the result with to_chars and the line out with fwrite.
//   --temp      type K's E(t), three decimals (convert K --temp -)
//   --emf       type K's t(E), two decimals (convert K --emf -)
//   --column    the line, a comma and E(t) (column K --temp 1)
//   --pt100-res Pt100's t(R): the quadratic above 0 °C, with one Newton step on the whole
//               Callendar–Van Dusen form below it, two decimals (convert Pt100 --res -). The
//               one step leaves up to 3e-3 °C near -200 °C, so it prints another hundredth
//               for about 0.6 % of tools/bench's values: a yardstick doing a little less work
//               than the program, which takes three steps.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>

#include "rtd/rtd_types.h"
#include "thermocouple/coefficients/type_k.h"

namespace {

using namespace kelvora::thermocouple;

template <std::size_t N>
double horner(const double (&c)[N], double x) {
    double sum = 0;
    for (std::size_t i = N; i-- > 0;) sum = sum * x + c[i];
    return sum;
}

double emf(double t) {
    if (t < 0) return horner(type_k::kForward2, t);
    const double d = t - type_k::kExponentialCentre;
    return horner(type_k::kForward1, t) +
           type_k::kExponential.amplitude * std::exp(type_k::kExponential.factor * d * d);
}

double temperature(double e) {
    if (e <= 0) return horner(type_k::kInverse1, e);
    if (e <= 20.644) return horner(type_k::kInverse2, e);
    return horner(type_k::kInverse3, e);
}

double platinumTemperature(double R) {
    const auto& g = kelvora::rtd::kPlatinum;
    constexpr double R0 = 100;
    double t = (-g.A + std::sqrt(g.A * g.A - 4 * g.B * (1 - R / R0))) / (2 * g.B);
    if (t < 0) {
        const double r = R0 * (1 + g.A * t + g.B * t * t + g.C * (t - 100) * t * t * t);
        const double slope = R0 * (g.A + 2 * g.B * t + g.C * (4 * t - 300) * t * t);
        t -= (r - R) / slope;
    }
    return t;
}

enum class Mode { Temperature, Emf, Column, PlatinumResistance };

}  // namespace

int main(int argc, char** argv) {
    Mode mode = Mode::Temperature;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--emf") mode = Mode::Emf;
        if (arg == "--column") mode = Mode::Column;
        if (arg == "--pt100-res") mode = Mode::PlatinumResistance;
    }
    char line[256];
    char out[320];
    while (std::fgets(line, sizeof line, stdin)) {
        std::size_t length = std::strlen(line);
        if (length > 0 && line[length - 1] == '\n') --length;
        double v = 0;
        std::from_chars(line, line + length, v);
        char* end = out;
        if (mode == Mode::Column) {
            end = std::copy(line, line + length, end);
            *end++ = ',';
        }
        const double result = mode == Mode::Emf                  ? temperature(v)
                              : mode == Mode::PlatinumResistance ? platinumTemperature(v)
                                                                 : emf(v);
        const int decimals = mode == Mode::Emf || mode == Mode::PlatinumResistance ? 2 : 3;
        end = std::to_chars(end, out + sizeof out, result, std::chars_format::fixed, decimals).ptr;
        *end++ = '\n';
        std::fwrite(out, 1, std::size_t(end - out), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
