// SPDX-License-Identifier: MIT
// The spans against the scalar calls, value by value and bit for bit: every sensor, both
// directions, both inverses, with and without a junction, in °C and °F, over values sorted and
// shuffled, inside the ranges, beyond them, on the set breakpoints and NaN.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/sensor/sensors.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora {
namespace {

// The same double, NaN for NaN.
bool sameBits(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// A thermocouple's breakpoints between its sets, forward (°C) or inverse (mV); none for others.
std::vector<double> breakpoints(const Sensor& s, bool forward) {
    std::vector<double> points;
    if (const auto* type = thermocouple::findThermocoupleType(s.name()))
        for (const auto& set : forward ? type->coefficients->forward : type->coefficients->inverse)
            points.insert(points.end(), {double(set.range.low), double(set.range.high)});
    return points;
}

// Values across `range` and a tenth beyond either end, with its ends and `points`, the doubles
// beside them and NaN; sorted, then the same shuffled.
std::vector<double> valuesAcross(Limits range, std::vector<double> points,
                                 std::mt19937_64& random) {
    const double span = range.high - range.low;
    std::uniform_real_distribution<double> value(range.low - span / 10, range.high + span / 10);
    std::vector<double> values;
    for (int i = 0; i < 5'000; ++i) values.push_back(value(random));
    points.insert(points.end(), {range.low, range.high});
    for (const double end : points)
        values.insert(values.end(),
                      {end, std::nextafter(end, -INFINITY), std::nextafter(end, INFINITY),
                       double(float(end)), double(std::nextafter(float(end), -INFINITY)),
                       double(std::nextafter(float(end), INFINITY))});
    std::sort(values.begin(), values.end());
    values.push_back(NAN);
    std::vector<double> shuffled = values;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    values.insert(values.end(), shuffled.begin(), shuffled.end());
    return values;
}

// What the scalar call gives, NaN where it refuses.
template <typename Call>
double orNaN(Call&& call) {
    try {
        return call();
    } catch (const OutOfRange&) {
        return NAN;
    }
}

std::vector<Options> everyOptions(const Sensor& s) {
    std::vector<Options> options;
    for (const Inverse inverse : {Inverse::Standard, Inverse::Exact})
        for (const Unit unit : {Unit::Celsius, Unit::Fahrenheit}) {
            options.push_back({.unit = unit, .inverse = inverse});
            if (s.hasJunction())
                options.push_back({.junction = convertTemperature(25, Unit::Celsius, unit),
                                   .unit = unit,
                                   .inverse = inverse});
        }
    return options;
}

class SpanTest : public testing::TestWithParam<std::string> {};

TEST_P(SpanTest, gives_each_value_what_the_scalar_call_gives_it_bit_for_bit) {
    std::mt19937_64 random(20261225);
    const Sensor s = named(GetParam());
    {
        for (const Options& options : everyOptions(s)) {
            std::vector<double> forward = breakpoints(s, true);
            for (double& t : forward) t = convertTemperature(t, Unit::Celsius, options.unit);
            const std::vector<double> t =
                valuesAcross(convertTemperatures(s.temperatureRange(), Unit::Celsius, options.unit),
                             forward, random);
            std::vector<double> out(t.size());
            s.signal(t, out, options);
            for (std::size_t i = 0; i < t.size(); ++i)
                ASSERT_TRUE(sameBits(out[i], orNaN([&] { return s.signal(t[i], options); })))
                    << s.name() << " E(" << t[i] << ")";

            std::vector<double> inverse = breakpoints(s, false);
            for (double& e : inverse) e -= s.junctionSignal(options);
            const std::vector<double> readings =
                valuesAcross(s.signalRange(options), inverse, random);
            out.resize(readings.size());
            s.temperature(readings, out, options);
            for (std::size_t i = 0; i < readings.size(); ++i)
                ASSERT_TRUE(
                    sameBits(out[i], orNaN([&] { return s.temperature(readings[i], options); })))
                    << s.name() << " t(" << readings[i] << ")"
                    << (options.inverse == Inverse::Exact ? " exact" : "");
        }
    }
}

std::vector<std::string> everySensor() {
    std::vector<std::string> names;
    for (const Sensor& s : Sensor::all()) names.emplace_back(s.name());
    return names;
}

INSTANTIATE_TEST_SUITE_P(EverySensor, SpanTest, testing::ValuesIn(everySensor()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // A test's name is letters, digits and '_': "Pt100_3926".
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace kelvora
