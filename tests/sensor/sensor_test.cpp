// SPDX-License-Identifier: MIT
// libkelvora beyond the panels: reference junctions, units, calibrated sets, exact inverses,
// sensitivity, tolerance classes, spans, and refusals that name the range.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>

#include <cmath>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/version.h"
#include "tests/sensor/sensors.h"

namespace kelvora {
namespace {

TEST(Sensor, gives_the_numbers_of_the_library_s_own_examples) {
    const Sensor k = named("K");
    EXPECT_NEAR(k.signal(100.0), 4.09623, 5e-6);
    // The 25 °C junction takes 1.00024 mV off the 4.09623 mV of the line above.
    EXPECT_NEAR(k.signal(100.0, {.junction = 25}), 3.09599, 5e-6);
    // The standard inverse is an approximation and gives 99.963 °C for 4.096 mV. The exact one
    // below gives 99.9944: the reading is 0.00023 mV short of the 100 °C signal, and at about
    // 0.0414 mV per degree that is 0.0056 °C.
    EXPECT_NEAR(k.temperature(4.096), 99.963, 5e-4);
    EXPECT_NEAR(k.temperature(4.096, {.junction = 0, .inverse = Inverse::Exact}), 99.9944, 5e-5);
    EXPECT_NEAR(named("Pt100").signal(100.0), 138.5055, 5e-5);
    const Sensor cal = Sensor::calibrated("Pt1000", {1000, 3.9083e-3, -5.775e-7, -4.183e-12});
    EXPECT_NEAR(cal.signal(-200), 185.201, 5e-4);
    // These indices pin the order of the list. A type inserted before the end of the window's
    // types would shift every later index and fail here.
    EXPECT_EQ(types()[3], "K");
    EXPECT_EQ(types()[8], "Pt10");
    EXPECT_EQ(types()[18], "G53") << "the window's types come first, in its order";
    EXPECT_EQ(types()[19], "Pt200");
    EXPECT_EQ(thermocouples().size(), 8u) << "the loops over a family cover all of it";
    EXPECT_EQ(windowResistanceThermometers().size(), 11u);
    EXPECT_EQ(version(), std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor));
}

TEST(Sensor, a_reading_with_its_junction_goes_back_to_its_temperature) {
    for (const Sensor& tc : thermocouples())
        for (double junction : {-20.0, 0.0, 25.0, 60.0}) {
            if (!tc.temperatureRange().contains(junction)) continue;  // B starts at 0 °C
            // The temperature has to lie inside the range of each type that uses it; type B is
            // tried well up its range.
            const double t = tc.name() == "B" ? 900.0 : 300.0;
            // The reading a meter at the terminals would show. Handing the same junction to
            // temperature() below must undo the subtraction and return t.
            const double reading = tc.signal(t, {.junction = junction});
            // Within type K's 2e-9 mV at 0 °C, which a junction there does not take off.
            EXPECT_NEAR(reading, tc.signal(t) - tc.signal(junction), 1e-8);
            EXPECT_NEAR(tc.temperature(reading, {.junction = junction, .inverse = Inverse::Exact}),
                        t, 1e-6)
                << tc.name();
        }
}

// Over each whole range, with calibrated sets whose C or B and C are 0 among them.
TEST(Sensor, exact_inverses_reproduce_the_input_to_a_nanovolt_or_a_nanohm) {
    // A fixed seed, so a failure comes back with the same values on the next run.
    std::mt19937_64 random(17);
    for (const Sensor& tc : thermocouples()) {
        const Limits range = tc.temperatureRange();
        // Type B's signal is at or below 0 mV up to about 42.13 °C, and its exact inverse refuses
        // such readings. The random values therefore start at 42.2 °C, and the fixed first value
        // is moved there as well.
        std::uniform_real_distribution<double> anywhere(tc.name() == "B" ? 42.2 : range.low,
                                                        range.high);
        std::vector<double> t{range.low, range.high};
        if (tc.name() == "B") t.front() = 42.2;
        for (int i = 0; i < 20000; ++i) t.push_back(anywhere(random));
        for (double x : t) {
            const double e = tc.signal(x);
            // The comparison is made on the signal and not on the temperature. Where the function
            // is nearly flat, as for type B near 42 °C, a rounding in the EMF is a much larger
            // step in temperature.
            EXPECT_NEAR(tc.signal(tc.temperature(e, kExact)), e, 1e-9) << tc.name() << " at " << x;
        }
    }
    std::vector<Sensor> sensors = resistanceThermometers();
    sensors.push_back(Sensor::calibrated("Pt100", {100, 3.9083e-3, -5.775e-7, 0}));
    sensors.push_back(Sensor::calibrated("Pt100", {100, 3.9083e-3, 0, 0}));
    sensors.push_back(Sensor::calibrated("BA2", {100.02, 3.97e-3, -5.8e-7, -4.2e-12}));
    for (const Sensor& s : sensors) {
        const Limits range = s.temperatureRange();
        std::uniform_real_distribution<double> anywhere(range.low, range.high);
        // 0 °C is added to the ends because the platinum equation changes form there: the C term
        // applies below it and drops out above. Each sensor in the list must therefore have 0 °C
        // in its range.
        std::vector<double> t{range.low, 0.0, range.high};
        for (int i = 0; i < 5000; ++i) t.push_back(anywhere(random));
        for (double x : t) {
            const double R = s.signal(x);
            // A nanohm, or for a thermistor's megaohms 1e-14 of R: doubles hold no more.
            EXPECT_NEAR(s.signal(s.temperature(R, kExact)), R, std::max(1e-9, 1e-14 * R))
                << s.name() << x;
            // Half of the last digit of a temperature shown to two decimals.
            EXPECT_NEAR(s.temperature(R), x, 0.005) << "the standard inverse of " << s.name();
        }
    }
}

// Where the function is flat, a nanovolt is a microdegree: readings whose temperature lies
// 1e-8…1e-7 °C from a midpoint of the readout's last digit, with that temperature evaluated
// to 50 digits from the standards' coefficients. Near −270 °C the doubles of type E's
// polynomial allow no closer than a few 1e-9 °C.
TEST(Sensor, exact_inverses_are_good_to_every_digit_a_readout_shows) {
    struct Case {
        const char* sensor;
        double reading;
        double temperature;
    };
    const Case cases[] = {
        {"B", 0.0162638516776149, 78.2249998999999477},
        {"B", 1.0787318723856553, 466.5449999900000245},
        {"K", -6.4482576623510145, -263.05500000999999401},
        {"E", -9.8334298850396540, -269.14500000999998468},
        {"S", 0.7028775895168743, 107.70499997000000748},
        {"Cu10", 13.6294963922998761, 84.80499998999999824},
    };
    // The 5e-9 °C bound is smaller than the distance to the midpoint, so a result that passes also
    // rounds the right way. For 466.54499999 °C the midpoint 466.545 is 1e-8 away, and an error
    // below 5e-9 cannot turn 466.54 into 466.55.
    for (const Case& c : cases)
        EXPECT_NEAR(named(c.sensor).temperature(c.reading, kExact), c.temperature, 5e-9)
            << c.sensor << " at " << c.reading;
}

TEST(Sensor, exact_inverses_cover_the_forward_range_and_refuse_beyond_it) {
    // −6.404 mV lies below the −5.891 mV where type K's standard inverse ends; the exact inverse
    // goes on down to −270 °C.
    EXPECT_NEAR(named("K").temperature(-6.404, kExact), -250.08, 0.005);
    for (std::string_view letter : {"K", "N", "E", "T"}) {
        const Sensor tc = named(letter);
        EXPECT_NEAR(tc.temperature(tc.signal(-260), kExact), -260, 1e-6) << letter;
    }
    const Sensor b = named("B");
    EXPECT_NEAR(b.temperature(b.signal(100), kExact), 100, 1e-6) << "below 0.291 mV";
    // Type B gives 0 mV at 0 °C, dips below zero and comes back to 0 mV near 42 °C. A reading of 0
    // mV has no single answer, so it is refused and not guessed.
    EXPECT_NE(thrown<OutOfRange>([&] { b.temperature(0, kExact); }).find("has two temperatures"),
              std::string::npos);
    EXPECT_NE(thrown<OutOfRange>([&] { b.temperature(-0.001, kExact); }), "");
    // Together with the next check this brackets the zero crossing between 42.13 and 42.14 °C. If
    // the coefficients moved it, the text of the refusal would no longer be true.
    EXPECT_LE(b.signal(42.13), 0)
        << "the end of B's readings at or below 0 mV, as its refusal says";
    EXPECT_GT(b.signal(42.14), 0);
    // Equality is exact. Type K's function gives about 2e-9 mV at 0 °C, not zero, so subtracting
    // the junction's signal there would change the result.
    EXPECT_EQ(named("K").signal(100, {.junction = 0}), named("K").signal(100))
        << "a junction at 0 °C is the tables' own reference";
    // The true values at the ends, a rounding beyond the ends as doubles compute them.
    EXPECT_NEAR(named("Pt100").temperature(390.481125, kExact), 850, 1e-9);
    EXPECT_NEAR(named("K").temperature(54.886364025304781, kExact), 1372, 1e-7);

    struct Beyond {
        std::function<double()> convert;
        const char* message;
    };
    // Whole messages are compared, down to the minus sign, the ellipsis and the rounding of the
    // ends. The exact inverse's ranges come with their temperatures, the standard inverse's with
    // the words "standard inverse". Pt100's upper end reads about 0.0015 Ω above its 390.4811 Ω at
    // 850 °C, because readings are taken up to 5 mK beyond.
    const Beyond cases[] = {
        {[] { return named("Pt100").temperature(800, kExact); },
         "the resistance 800 Ω is outside Pt100's 18.5179…390.4825 Ω (−200…850 °C)"},
        {[] { return named("R").temperature(21.103, kExact); },
         "the EMF 21.103 mV is outside R's −0.2264…21.1027 mV (−50…1768.1 °C)"},
        {[] { return named("K").temperature(-6.46, kExact); },
         "the EMF −6.46 mV is outside K's −6.4577…54.8863 mV (−270…1372 °C)"},
        {[] { return named("K").signal(100, {.junction = 2000}); },
         "the reference junction 2000 °C is outside K's −270…1372 °C"},
        {[] { return named("K").temperature(4, {.junction = 2000}); },
         "the reference junction 2000 °C is outside K's −270…1372 °C"},
        {[] { return named("K").signal(1373); },
         "the temperature 1373 °C is outside K's −270…1372 °C"},
        {[] { return named("K").temperature(55); },
         "the EMF 55 mV is outside the −5.891…54.886 mV of K's standard inverse"},
        {[] { return named("Pt100").signal(std::nan("")); },
         "the temperature nan °C is outside Pt100's −200…850 °C"},
        {[] { return named("Cu50").signal(-60, {.unit = Unit::Fahrenheit}); },
         "the temperature −60 °F is outside Cu50's −58…302 °F"},
    };
    for (const Beyond& c : cases) EXPECT_EQ(thrown<OutOfRange>(c.convert), c.message);
}

// A table prints a range end's resistance rounded, a little beyond the end: such a reading is
// taken, at its own temperature, up to 5 mK beyond; a temperature beyond is still refused. A
// thermocouple's reference function ends at its range: its readings do not reach beyond.
TEST(Sensor, a_resistance_printed_for_a_range_end_is_taken_at_its_exact_temperature) {
    struct Case {
        const char* sensor;
        double reading;
        double temperature;
    };
    // For the 390.4825 Ω row, Pt100 has 390.481125 Ω at 850 °C and a slope of about 0.29266 Ω per
    // degree there. The 0.001375 Ω in excess is 0.004698 °C, inside the 5 mK allowance.
    const Case cases[] = {
        {"Pt100", 18.52, -200.000016950},   // IEC 60751's table at −200 °C
        {"Pt100", 390.4825, 850.004698},    // 4.7 mK beyond
        {"Pt1000", 185.2, -200.000016950},  // the same, ten times over
        {"Cu50", 82.135, 150.000223},
    };
    // Both inverses must take these readings. The standard one is held to 5e-4 °C, the exact one
    // to 1e-6.
    for (const Case& c : cases)
        for (const Options& options : {Options{}, kExact})
            EXPECT_NEAR(named(c.sensor).temperature(c.reading, options), c.temperature,
                        options.inverse == Inverse::Exact ? 1e-6 : 5e-4)
                << c.sensor << " at " << c.reading;
    EXPECT_THROW(named("Pt100").temperature(18.517, kExact), OutOfRange) << "−200.0052 °C";
    // 0.001875 Ω above the end is 0.0064 °C, past the 5 mK allowance.
    EXPECT_THROW(named("Pt100").temperature(390.483, kExact), OutOfRange) << "850.0064 °C";
    EXPECT_THROW(named("Pt100").signal(-200.001), OutOfRange);
    EXPECT_THROW(named("Pt100").sensitivity(850.001), OutOfRange);
    EXPECT_THROW(named("K").temperature(-6.458, kExact), OutOfRange) << "the table at −270 °C";
}

TEST(Sensor, a_temperature_in_kelvin_or_fahrenheit_at_a_range_end_is_that_end) {
    const Sensor pt = named("Pt100");
    EXPECT_NEAR(pt.signal(1123.15, {.unit = Unit::Kelvin}), 390.4811, 1e-4);
    EXPECT_NEAR(pt.signal(-328, {.unit = Unit::Fahrenheit}), pt.signal(-200), 1e-12);
    // A range end converted to another unit and back can land a rounding beyond the end, which
    // would refuse a valid input. Exact equality demands that such a value counts as the end
    // itself.
    for (const Sensor& tc : thermocouples()) {
        const Limits range = tc.temperatureRange();
        for (Unit unit : {Unit::Kelvin, Unit::Fahrenheit})
            for (double end : {range.low, range.high})
                EXPECT_EQ(tc.signal(fromCelsius(end, unit), {.unit = unit}), tc.signal(end))
                    << tc.name();
    }
    // The junction is read in the same unit as the temperature: 77 °F is 25 °C and 212 °F is 100
    // °C.
    const Sensor tc = named("K");
    EXPECT_NEAR(tc.signal(212, {.junction = 77, .unit = Unit::Fahrenheit}),
                tc.signal(100, {.junction = 25}), 1e-12);
    EXPECT_NEAR(tc.temperature(4.096, {.unit = Unit::Kelvin, .inverse = Inverse::Standard}),
                tc.temperature(4.096) + 273.15, 1e-9);
    // 1123.16 K is 850.01 °C. The leniency at a range end covers rounding, not a hundredth of a
    // degree.
    EXPECT_THROW(pt.signal(1123.16, {.unit = Unit::Kelvin}), OutOfRange);

    // What callers read back and show: the sensor's °C, and temperatures in another unit.
    EXPECT_EQ(pt.celsius(1123.15, Unit::Kelvin), 850);
    // The result must be exactly 1372, not a neighbouring double, or code that compares it with
    // the range would see it outside.
    EXPECT_EQ(tc.celsius(2501.6, Unit::Fahrenheit), 1372);
    EXPECT_NEAR(tc.celsius(77, Unit::Fahrenheit), 25, 1e-12);
    EXPECT_DOUBLE_EQ(convertTemperature(212, Unit::Fahrenheit, Unit::Kelvin), 373.15);
    EXPECT_EQ(convertTemperature(0, Unit::Celsius, Unit::Fahrenheit), 32);
    const Limits k = convertTemperatures({-270, 1372}, Unit::Celsius, Unit::Kelvin);
    EXPECT_NEAR(k.low, 3.15, 1e-12);
    EXPECT_DOUBLE_EQ(k.high, 1645.15);
}

TEST(Sensor, refuses_a_calibration_that_cannot_stand_for_a_sensor_naming_the_coefficient) {
    struct Case {
        std::string_view type;
        Calibration set;
        const char* named;
    };
    // R(t) has to be positive and rise over the whole range. With B = −1e-5 the slope A + 2Bt
    // reaches zero at 3.9083e-3 / 2e-5 = 195.4 °C and the resistance falls from there on.
    const Case cases[] = {
        {"Pt100", {0, 3.9083e-3, -5.775e-7, 0}, "R0 = 0 Ω"},
        {"Pt100", {-5, 3.9083e-3, -5.775e-7, 0}, "R0 = −5 Ω"},
        {"Pt100", {100, -3.9e-3, 0, 0}, "A = −0.0039"},
        {"Pt100", {100, 0, 0, 0}, "A = 0"},
        {"Pt100", {100, 3.9083e-3, -1e-5, 0}, "B = −1e-05"},        // falls above 195 °C
        {"Pt100", {100, 3.9083e-3, -5.775e-7, -1}, "C = −1"},       // below 0 Ω at −200 °C
        {"Pt100", {100, 3.9083e-3, -5.775e-7, 1e-9}, "C = 1e-09"},  // falls below 0 °C
        {"Pt100", {100, 3.9083e-3, 1e300, 0}, "B = 1e+300"},
        {"BA1", {46, 3.9684e-3, std::nan(""), 0}, "B is not a number"},
        {"Pt100", {1e300, 3.9083e-3, -5.775e-7, 0}, "R0 = 1e+300 Ω is outside the 0.1…1000000 Ω"},
    };
    for (const Case& c : cases) {
        const std::string why =
            thrown<std::invalid_argument>([&] { Sensor::calibrated(c.type, c.set); });
        // Looks for a fragment, so the rest of the message may be reworded as long as the
        // coefficient and its value stay in it.
        EXPECT_NE(why.find(c.named), std::string::npos) << c.named << ": " << why;
    }
    // The numbers are plausible for copper; it is the type that cannot be calibrated.
    EXPECT_NE(thrown<std::invalid_argument>([] {
                  Sensor::calibrated("Cu50", {50, 4.28e-3, 0, 0});
              }),
              "");
    // A = α(1 + δ/100) = 0.00385055 × 1.014999 = 3.9083e-3, B = −αδ/10⁴ = −5.775e-7 and C =
    // −αβ/10⁸ = −4.183e-12, the standard platinum set.
    const Calibration standard = fromAlphaDeltaBeta(100, 0.00385055, 1.4999, 0.10863);
    EXPECT_NEAR(standard.A, 3.9083e-3, 1e-8);
    EXPECT_NEAR(standard.B, -5.775e-7, 1e-10);
    EXPECT_NEAR(standard.C, -4.183e-12, 1e-15);
}

TEST(Sensor, a_refused_calibration_names_its_coefficient_reason_and_place_for_callers_to_word) {
    using Reason = CalibrationRefused::Reason;
    struct Case {
        std::string_view type;
        Calibration set;
        std::string_view coefficient;
        Reason reason;
        double at;  // °C, NaN where R(t) is not reached
    };
    const double none = std::nan("");
    // The place reported for a fall is the end of the range, 850 °C, not the temperature where the
    // fall begins: with B = −1e-5 that is already about 195 °C.
    const Case cases[] = {
        {"Pt100", {-5, 3.9083e-3, -5.775e-7, 0}, "R0", Reason::NotPositive, none},
        {"Pt100", {HUGE_VAL, 3.9083e-3, -5.775e-7, 0}, "R0", Reason::NotFinite, none},
        {"BA1", {46, 3.9684e-3, std::nan(""), 0}, "B", Reason::NotFinite, none},
        {"Pt100", {100, 3.9083e-3, -1e-5, 0}, "B", Reason::Falls, 850},
        {"Pt100", {100, 3.9083e-3, -5.775e-7, -1}, "C", Reason::NotAboveZero, -200},
        // The coefficient out of place is named, not the term where the harm shows: A = 0 or
        // a tenth of its value lets B's term pull R(t) down.
        {"Pt100", {100, 0, -5.775e-7, -4.183e-12}, "A", Reason::Falls, 850},
        {"Pt100", {100, 3.9083e-4, -5.775e-7, -4.183e-12}, "A", Reason::Falls, 850},
        // No resistance thermometer is made with an R0 beyond 0.1 Ω … 1 MΩ.
        {"Pt100", {1e308, 3.9083e-3, -5.775e-7, -4.183e-12}, "R0", Reason::OutOfBounds, none},
        {"Pt1000", {1e8, 3.9083e-3, -5.775e-7, -4.183e-12}, "R0", Reason::OutOfBounds, none},
        {"Pt100", {0.09, 3.9083e-3, -5.775e-7, -4.183e-12}, "R0", Reason::OutOfBounds, none},
        // Flat in doubles: R(t) would tell 325 °C for 100 Ω.
        {"Pt100", {100, 1e-300, 0, 0}, "A", Reason::TooFlat, none},
    };
    for (const Case& c : cases) {
        // Caught by hand because the test reads the exception's own fields and not just its
        // message. A set that is accepted gets to ADD_FAILURE, and the loop goes on.
        try {
            Sensor::calibrated(c.type, c.set);
            ADD_FAILURE() << c.coefficient << " is not refused";
        } catch (const CalibrationRefused& refused) {
            EXPECT_EQ(refused.coefficient(), c.coefficient) << refused.what();
            EXPECT_EQ(refused.reason(), c.reason) << refused.what();
            // NaN never equals itself, so a refusal without a place needs isnan; EXPECT_EQ would
            // fail even when both sides are NaN.
            if (std::isnan(c.at))
                EXPECT_TRUE(std::isnan(refused.at())) << refused.what();
            else
                EXPECT_EQ(refused.at(), c.at) << refused.what();
        }
    }
}

TEST(Sensor, a_calibration_takes_an_r0_at_either_end_of_what_sensors_have) {
    for (double R0 : {kCalibrationR0.low, kCalibrationR0.high}) {
        const Sensor s = Sensor::calibrated("Pt100", {R0, 3.9083e-3, -5.775e-7, -4.183e-12});
        // At the low end R0 = 0.1 Ω gives about 0.39 Ω at 850 °C, at the high end 1 MΩ gives about
        // 3.9 MΩ. The 0.01 °C margin leaves room for the standard inverse, the default.
        EXPECT_NEAR(s.temperature(s.signal(850)), 850, 0.01) << R0;
    }
    EXPECT_EQ(kCalibrationR0.low, 0.1);
    EXPECT_EQ(kCalibrationR0.high, 1e6);
}

TEST(Sensor, a_tolerance_class_gives_the_range_it_applies_to) {
    // Turns Limits into a pair, so one comparison covers both ends.
    const auto range = [](Limits l) { return std::pair{l.low, l.high}; };
    EXPECT_EQ(range(named("K").toleranceRange("1")), std::pair(-40.0, 1000.0));
    EXPECT_EQ(range(named("T").toleranceRange("3")), std::pair(-200.0, 40.0));
    EXPECT_EQ(range(named("B").toleranceRange("2")), std::pair(600.0, 1700.0));
    EXPECT_EQ(range(named("Pt1000").toleranceRange("AA")), std::pair(-50.0, 250.0));
    // Type B has classes 2 and 3, and Cu50 has none. Asking for a class the sensor lacks is an
    // invalid_argument, not an OutOfRange.
    EXPECT_THROW(named("B").toleranceRange("1"), std::invalid_argument);
    EXPECT_THROW(named("Cu50").toleranceRange("A"), std::invalid_argument);
}

TEST(Sensor, tolerance_classes_follow_iec_60584_and_iec_60751) {
    struct Case {
        std::function<double()> tolerance;
        double expected;
    };
    // Some rows worked out: K at 500 °C, class 1, is 0.004 × 500 = 2.0, but at 100 °C the floor of
    // 1.5 exceeds 0.4. S at 1300 °C is 1 + 0.003 × (1300 − 1100) = 1.6. Pt100 class B at −100 °C
    // uses the magnitude, 0.30 + 0.005 × 100 = 0.8. A tolerance is a difference, so in Fahrenheit
    // 2.0 becomes 2.0 × 1.8 = 3.6 without the 32. A signal tolerance is the tolerance times the
    // slope at that temperature.
    const Case cases[] = {
        {[] { return named("K").tolerance(500, "1"); }, 2.0},
        {[] { return named("K").tolerance(1000, "2"); }, 7.5},
        {[] { return named("T").tolerance(300, "1"); }, 1.2},
        {[] { return named("K").tolerance(100, "1"); }, 1.5},
        {[] { return named("S").tolerance(1300, "1"); }, 1.6},
        {[] { return named("B").tolerance(1000, "3"); }, 5.0},
        {[] { return named("K").tolerance(932, "1", Unit::Fahrenheit); }, 3.6},  // 500 °C
        {[] { return named("Pt100").tolerance(100, "A"); }, 0.35},
        {[] { return named("Pt100").tolerance(-100, "B"); }, 0.8},
        {[] { return named("Pt1000").tolerance(0, "AA"); }, 0.1},
        {[] { return named("Pt100").signalTolerance(100, "A"); }, 0.35 * 0.379280},
        {[] { return named("K").signalTolerance(500, "1"); }, 0.085257},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.tolerance(), c.expected, 1e-4 * c.expected);
    // 1073.15 K is 800 °C and 1273.15 K is 1000 °C. A rounding in the conversion must not push an
    // end out of its class.
    for (const auto& [letter, kelvin] : {std::pair{"E", 1073.15}, {"K", 1273.15}, {"N", 1273.15}})
        EXPECT_NO_THROW(named(letter).tolerance(kelvin, "1", Unit::Kelvin))
            << "a class's end given in kelvin is that end";
    EXPECT_EQ(named("J").toleranceClasses(), (std::vector<std::string_view>{"1", "2"}));
    EXPECT_EQ(named("Pt500").toleranceClasses(),
              (std::vector<std::string_view>{"AA", "A", "B", "C"}));
    EXPECT_TRUE(named("BA1").toleranceClasses().empty());

    // 1100 °C is inside type K's own range but beyond class 1, so the message names the class's
    // range.
    EXPECT_EQ(thrown<OutOfRange>([] { named("K").tolerance(1100, "1"); }),
              "class 1 of K covers −40…1000 °C, not 1100 °C");
    EXPECT_EQ(thrown<std::invalid_argument>([] { named("Cu100").tolerance(20, "A"); }),
              "Cu100 has no tolerance class");
    EXPECT_EQ(thrown<std::invalid_argument>([] { named("B").tolerance(900, "1"); }),
              "B has no tolerance class '1'; its classes are 2, 3");
}

TEST(Sensor, sensitivity_is_the_slope_of_the_forward_function) {
    EXPECT_NEAR(named("K").sensitivity(100), 41.37, 0.005);
    EXPECT_NEAR(named("Pt100").sensitivity(100), 0.3793, 5e-5);
    for (const Sensor& tc : thermocouples())
        for (double t : {-40.0, 25.0, 300.0, 700.0}) {
            if (!tc.temperatureRange().contains(t)) continue;
            const double h = 1e-4;
            // A central difference as an independent check of the slope. Signals are in mV and a
            // thermocouple's sensitivity is in µV per degree, hence the factor 1000.
            const double slope = (tc.signal(t + h) - tc.signal(t - h)) / (2 * h) * 1000;
            EXPECT_NEAR(tc.sensitivity(t), slope, 1e-5) << tc.name() << " at " << t;
            // A Fahrenheit degree is 5/9 of a Celsius one, so the slope shrinks in proportion:
            // 41.37 µV/°C is about 22.98 µV/°F.
            EXPECT_NEAR(
                tc.sensitivity(fromCelsius(t, Unit::Fahrenheit), {.unit = Unit::Fahrenheit}),
                slope * 5 / 9, 1e-5);
        }
    // No range check here: all three temperatures must lie inside the range of each resistance
    // thermometer, with room for h on both sides. Ω per degree needs no factor of 1000.
    for (const Sensor& s : resistanceThermometers())
        for (double t : {-40.0, 25.0, 120.0}) {
            const double h = 1e-4;
            const double slope = (s.signal(t + h) - s.signal(t - h)) / (2 * h);
            // Relative for a thermistor, whose slope is thousands of Ω per degree.
            EXPECT_NEAR(s.sensitivity(t), slope, 1e-6 * std::max(1.0, std::abs(slope)))
                << s.name() << " at " << t;
        }
}

TEST(Sensor, spans_give_nan_where_a_scalar_throws) {
    const Sensor k = named("K");
    // The order matters to the loop below: index 0 and indices 4 and 5 are the values a scalar
    // call refuses, while −270 and 1372 are the range ends, which are taken.
    const std::vector<double> t{-300, -270, 100, 1372, 1400, std::nan("")};
    std::vector<double> e(t.size());
    k.signal(t, e, {.junction = 25});
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i == 0 || i >= 4)
            EXPECT_TRUE(std::isnan(e[i])) << t[i];
        else
            EXPECT_EQ(e[i], k.signal(t[i], {.junction = 25}));
    }
    std::vector<double> back(e.size());
    // The NaN written for −300 °C goes in as a reading and must come out as NaN again, without
    // throwing.
    k.temperature(e, back, {.junction = 25, .inverse = Inverse::Exact});
    EXPECT_NEAR(back[2], 100, 1e-9);
    EXPECT_TRUE(std::isnan(back[0]));
    const Sensor pt = named("Pt100");
    // 10 and 400 Ω lie outside Pt100's readings, roughly 18.5…390.5 Ω; the two between them
    // convert.
    const std::vector<double> R{10, 100, 138.5055, 400};
    std::vector<double> out(R.size());
    pt.temperature(R, out);
    EXPECT_TRUE(std::isnan(out[0]) && std::isnan(out[3]));
    EXPECT_NEAR(out[2], 100, 0.005);
    // Six inputs for two outputs. A mismatch in length concerns the call as a whole, so it throws
    // and is not marked with NaN.
    EXPECT_THROW(k.signal(t, std::span<double>(e.data(), 2)), std::invalid_argument);
    // The junction is shared by the whole span, so a bad one is thrown too; NaN is kept for single
    // elements.
    EXPECT_THROW(k.signal(t, e, {.junction = 2000}), OutOfRange) << "the junction is still checked";
}

}  // namespace
}  // namespace kelvora
