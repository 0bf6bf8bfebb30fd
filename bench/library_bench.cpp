// SPDX-License-Identifier: MIT
// libkelvora's own speed, each figure paired with its yardstick in this same binary (paired.h):
// type K's spans E(t) and t(E) over a million values, sorted and shuffled, against a loop in
// Horner's form inlined here; the exact inverse against the standard one, a value at a time
// and over a span, for type K and Pt100.
#include <kelvora/kelvora.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "bench/paired.h"
#include "thermocouple/coefficients/type_k.h"

namespace kelvora {
namespace {

using namespace thermocouple;

template <std::size_t N>
inline double horner(const double (&c)[N], double x) {
    double sum = 0;
    for (std::size_t i = N; i-- > 0;) sum = sum * x + c[i];
    return sum;
}

// The yardsticks: what a program needing only type K would write, its range checked too.
inline double plainEmf(double t) {
    if (!(t >= -270 && t <= 1372)) return NAN;
    if (t < 0) return horner(type_k::kForward2, t);
    const double d = t - type_k::kExponentialCentre;
    return horner(type_k::kForward1, t) +
           type_k::kExponential.amplitude * std::exp(type_k::kExponential.factor * d * d);
}

inline double plainTemperature(double e) {
    if (!(e >= -5.891 && e <= 54.886)) return NAN;
    if (e <= 0) return horner(type_k::kInverse1, e);
    if (e <= 20.644) return horner(type_k::kInverse2, e);
    return horner(type_k::kInverse3, e);
}

std::vector<double> spread(double low, double high, std::size_t n) {
    std::vector<double> values(n);
    for (std::size_t i = 0; i < n; ++i) values[i] = low + (high - low) * double(i) / double(n - 1);
    return values;
}

std::vector<double> shuffled(std::vector<double> values) {
    std::shuffle(values.begin(), values.end(), std::mt19937_64(20261225));
    return values;
}

// A sink the compiler cannot see through, so that no loop is dropped.
volatile double g_sink;

void spanFigures() {
    const Sensor k = *Sensor::find("K");
    constexpr std::size_t kValues = 1'000'000;
    const std::vector<double> sortedT = spread(-270, 1372, kValues);
    const std::vector<double> sortedE = spread(-5.891, 54.886, kValues);
    std::vector<double> out(kValues);
    for (const auto& [name, t] :
         {std::pair{"span_emf_sorted", sortedT}, std::pair{"span_emf_random", shuffled(sortedT)}})
        bench::printPairs(
            name, kValues,
            [&] {
                k.signal(t, out);
                g_sink = out[kValues / 2];
            },
            [&] {
                for (std::size_t i = 0; i < kValues; ++i) out[i] = plainEmf(t[i]);
                g_sink = out[kValues / 2];
            });
    for (const auto& [name, e] : {std::pair{"span_temperature_sorted", sortedE},
                                  std::pair{"span_temperature_random", shuffled(sortedE)}})
        bench::printPairs(
            name, kValues,
            [&] {
                k.temperature(e, out);
                g_sink = out[kValues / 2];
            },
            [&] {
                for (std::size_t i = 0; i < kValues; ++i) out[i] = plainTemperature(e[i]);
                g_sink = out[kValues / 2];
            });
}

// The exact inverse (a) against the standard one (b), over readings across the range.
void exactInverseFigures(const char* name, const char* scalarFigure, const char* spanFigure) {
    const Sensor s = *Sensor::find(name);
    const Limits range = s.signalRange();
    constexpr std::size_t kValues = 100'000;
    const std::vector<double> readings = shuffled(spread(range.low, range.high, kValues));
    std::vector<double> out(kValues);
    const auto oneByOne = [&](const Options& options) {
        double sum = 0;
        for (const double r : readings) sum += s.temperature(r, options);
        g_sink = sum;
    };
    const Options exact{.inverse = Inverse::Exact};
    bench::printPairs(
        scalarFigure, kValues, [&] { oneByOne(exact); }, [&] { oneByOne({}); });
    bench::printPairs(
        spanFigure, kValues,
        [&] {
            s.temperature(readings, out, exact);
            g_sink = out[0];
        },
        [&] {
            s.temperature(readings, out);
            g_sink = out[0];
        });
}

}  // namespace
}  // namespace kelvora

int main() {
    kelvora::spanFigures();
    kelvora::exactInverseFigures("K", "exact_scalar_K", "exact_span_K");
    kelvora::exactInverseFigures("Pt100", "exact_scalar_Pt100", "exact_span_Pt100");
    return 0;
}
