// SPDX-License-Identifier: MIT
#include "thermocouple/exact_inverse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/solve.h"
#include "thermocouple/reference_function.h"

namespace kelvora::thermocouple {
namespace {

constexpr double kTolerance = 1e-9;  // mV, the library's

// How well doubles evaluate E at t: its set's a-priori error bound.
double evaluationError(const TypeTable& table, double t) {
    for (const CoefficientSet& set : table.forward)
        if (set.range.contains(static_cast<float>(t))) return set.quickError;
    return 0;
}

// Temperatures across the range, and a few doubles either side of each forward breakpoint,
// where the two steps do not settle and the bracketed solve takes over.
std::vector<double> temperaturesAcross(const ThermocoupleType& type) {
    std::vector<double> t;
    const Limits range = type.temperature;
    for (int i = 0; i <= 20000; ++i) t.push_back(range.low + (range.high - range.low) * i / 20000);
    for (const CoefficientSet& set : type.coefficients->forward)
        for (double x = std::nextafter(double(set.range.low), -INFINITY), j = 0; j < 8;
             ++j, x = std::nextafter(x, INFINITY))
            if (range.contains(x)) t.push_back(x);
    return t;
}

class ExactInverseTest : public testing::TestWithParam<std::size_t> {};

// The two steps from the standard inverse, settled by the curvature bound, land where a
// bracketed Newton solve from the middle of the range lands, as closely as E can be evaluated.
TEST_P(ExactInverseTest, lands_on_the_root_a_bracketed_solve_finds) {
    const ThermocoupleType& type = kThermocoupleTypes[GetParam()];
    const TypeTable& table = *type.coefficients;
    const Limits range = type.temperature;
    for (const double t : temperaturesAcross(type)) {
        const double e = referenceEmf(table, t);
        if (type.letter == "B" && e <= 0) continue;  // two temperatures: refused before solving
        const double exact = exactInverse(type).temperature(e, range, kTolerance);
        const double bracketed = solveBracketed(
            [&](double x) {
                return ValueAndSlope{referenceEmf(table, x) - e, referenceSlope(table, x)};
            },
            range.low, range.high, NAN, kTolerance);
        EXPECT_LE(std::abs(exact - bracketed) * referenceSlope(table, bracketed),
                  evaluationError(table, bracketed))
            << type.letter << " at " << t << " °C: " << exact << " against " << bracketed;
    }
}

TEST_P(ExactInverseTest, gives_nan_for_nan_alone_and_among_readings) {
    const ThermocoupleType& type = kThermocoupleTypes[GetParam()];
    const ExactInverse& inverse = exactInverse(type);
    EXPECT_TRUE(std::isnan(inverse.temperature(NAN, type.temperature, kTolerance)));
    std::vector<double> readings{NAN, type.emf.high / 2, NAN};
    inverse.temperatures(readings, 0, type.emf, type.emf, type.temperature, kTolerance, readings);
    EXPECT_TRUE(std::isnan(readings[0]) && std::isnan(readings[2])) << type.letter;
    EXPECT_EQ(readings[1], inverse.temperature(type.emf.high / 2, type.temperature, kTolerance));
}

INSTANTIATE_TEST_SUITE_P(EveryType, ExactInverseTest,
                         testing::Range(std::size_t(0), kThermocoupleTypes.size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return std::string(kThermocoupleTypes[info.param].letter);
                         });

}  // namespace
}  // namespace kelvora::thermocouple
