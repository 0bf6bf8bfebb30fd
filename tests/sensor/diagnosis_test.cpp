// SPDX-License-Identifier: MIT
// What a reading would mean under each mistake: the issue's figures, and readings made as each
// mistake makes them, which the matching row must take back to the true temperature.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sensor/mistakes.h"
#include "tests/sensor/sensors.h"

namespace kelvora {
namespace {

// Rounding to text lets a table of expected figures be compared exactly, and a missing temperature
// shows as "none" instead of being dereferenced.
std::string twoDecimals(std::optional<double> t) {
    if (!t) return "none";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", *t);
    return text;
}

// The row of `mistake` taking the reading for `sensor` (with `wire`), or a test failure.
const DiagnosisRow& rowOf(const std::vector<DiagnosisRow>& rows, std::string_view mistake,
                          std::string_view sensor, std::string_view wire = "") {
    // All three keys must match, so the default empty wire finds a row that names no wire. The
    // result refers into `rows` and is valid only while that vector lives.
    for (const DiagnosisRow& row : rows)
        if (row.mistake == mistake && row.sensor == sensor && row.wire == wire) return row;
    // A function returning a reference cannot use ASSERT macros, which return nothing; GoogleTest
    // reports the exception as a failure of the running test.
    throw std::logic_error("no row " + std::string(mistake) + " " + std::string(sensor));
}

bool hasRow(const std::vector<DiagnosisRow>& rows, std::string_view mistake) {
    for (const DiagnosisRow& row : rows)
        if (row.mistake == mistake) return true;
    return false;
}

TEST(Diagnosis, type_k_at_4_096_mV_with_the_terminals_at_25_gives_the_issues_figures) {
    const auto rows = diagnose(named("K"), 4.096, {.junction = 25});
    struct Case {
        std::string_view mistake;
        std::string_view sensor;
        std::string_view celsius;
    };
    // Every row starts from the same 4.096 mV. As believed, type K's signal at 25 °C, about 1.000
    // mV, is added: 5.096 mV is 124.31 °C. Reversed, -4.096 + 1.000 = -3.096 mV is -85.40 °C. With
    // the junction taken at 0 °C nothing is added, which gives 99.99 °C. Each other type adds its
    // own signal at 25 °C before its own inverse is taken.
    const Case cases[] = {
        {"as-believed", "K", "124.31"},       {"other-sensor", "J", "101.92"},
        {"other-sensor", "E", "89.15"},       {"other-sensor", "T", "117.08"},
        {"other-sensor", "N", "164.30"},      {"other-sensor", "R", "478.34"},
        {"other-sensor", "S", "500.54"},      {"other-sensor", "B", "916.12"},
        {"reversed-polarity", "K", "-85.40"}, {"junction-at-0", "K", "99.99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(twoDecimals(rowOf(rows, c.mistake, c.sensor).temperature), c.celsius)
            << c.mistake << " " << c.sensor;
    // Callers can rely on the believed reading being the first row; the other rows are looked up
    // by name here.
    EXPECT_EQ(rows.front().mistake, "as-believed");
}

// A reading made as a mistake makes it, from the true temperature: each row must read it back.
struct Made {
    // The type handed to diagnose, which differs from `sensor` when the mistake is a wrong type.
    std::string_view believed;
    std::string_view mistake;
    std::string_view sensor;
    // Empty for a mistake that involves no wire; otherwise it selects among the rows of one
    // mistake that differ by wire.
    std::string_view wire;
    DiagnosisInput input;
    // A function rather than a number, so the signals are computed inside the test: an exception
    // then fails that case instead of stopping the building of the parameter list.
    std::function<double()> reading;
    double trueCelsius;
};

// A type's signal at t, its junction at 0 °C: E or R.
double E(std::string_view type, double t) { return named(type).signal(t); }

class MadeReading : public testing::TestWithParam<Made> {};

// Runs the mistake forwards, then backwards: `reading` builds the signal from a known temperature,
// diagnose inverts it for every mistake it considers, and the row with the matching mistake,
// sensor and wire must return that temperature. Other rows may hold any value.
TEST_P(MadeReading, the_matching_row_takes_it_back_to_the_true_temperature) {
    const Made& m = GetParam();
    const auto rows = diagnose(named(m.believed), m.reading(), m.input);
    const DiagnosisRow& row = rowOf(rows, m.mistake, m.sensor, m.wire);
    // Stops the test before the optional is dereferenced below.
    ASSERT_TRUE(row.temperature);
    EXPECT_NEAR(*row.temperature, m.trueCelsius, 1e-6);
}

// The terminals at 25 °C, the head at 60 °C, the measuring junction at 300 °C.
const DiagnosisInput kPlant{.junction = 25, .cable = 60};

// A thermocouple circuit is summed piece by piece. With J wire on a K sensor, K contributes from
// 60 to 300 °C and J from 25 to 60 °C. Copper wire contributes nothing, so the T reading lacks the
// stretch from 25 to 60 °C. `leads` is the resistance of one lead and counts twice: 0.5 Ω adds 1
// Ω. For r0-at-25, Cu50 would have about 55.4 Ω at 25 °C, so an element with 50 Ω there follows
// the same curve scaled by 50/55.4.
INSTANTIATE_TEST_SUITE_P(
    Diagnosis, MadeReading,
    testing::Values(
        Made{"K", "other-sensor", "J", "", kPlant, [] { return E("J", 300) - E("J", 25); }, 300},
        Made{"K", "reversed-polarity", "K", "", kPlant, [] { return -(E("K", 300) - E("K", 25)); },
             300},
        Made{"K", "junction-at-0", "K", "", kPlant, [] { return E("K", 300); }, 300},
        // The junction in ice, the instrument adding its terminals' E as well.
        Made{"K", "compensated-twice", "K", "", kPlant, [] { return E("K", 300) + E("K", 25); },
             300},
        Made{"K", "extension-wire", "K", "J", kPlant,
             [] { return E("K", 300) - E("K", 60) + E("J", 60) - E("J", 25); }, 300},
        Made{"J", "extension-wire", "J", "K", kPlant,
             [] { return E("J", 300) - E("J", 60) + E("K", 60) - E("K", 25); }, 300},
        Made{"N", "extension-wire", "N", "K", kPlant,
             [] { return E("N", 300) - E("N", 60) + E("K", 60) - E("K", 25); }, 300},
        Made{"T", "copper-wire", "T", "Cu", kPlant, [] { return E("T", 300) - E("T", 60); }, 300},
        Made{"Pt100", "other-sensor", "Pt1000", "", {}, [] { return E("Pt1000", 50); }, 50},
        Made{"Pt1000", "other-sensor", "Pt500", "", {}, [] { return E("Pt500", 50); }, 50},
        Made{"Pt100", "other-sensor", "BA2", "", {}, [] { return E("BA2", 50); }, 50},
        Made{"BA1", "other-sensor", "BA2", "", {}, [] { return E("BA2", 50); }, 50},
        Made{"G53", "other-sensor", "Cu50", "", {}, [] { return E("Cu50", 50); }, 50},
        Made{"Pt100", "other-sensor", "Pt100-3926", "", {}, [] { return E("Pt100-3926", 50); }, 50},
        Made{"BA2", "other-sensor", "Pt100-3911", "", {}, [] { return E("Pt100-3911", 50); }, 50},
        Made{"Pt1000",
             "other-sensor",
             "Ni1000-6180",
             "",
             {},
             [] { return E("Ni1000-6180", 50); },
             50},
        Made{"Pt100",
             "leads-left-on",
             "Pt100",
             "",
             {.leads = 0.5},
             [] { return E("Pt100", 50) + 2 * 0.5; },
             50},
        // An element of 50 Ω at 25 °C, read as Cu50.
        Made{"Cu50",
             "r0-at-25",
             "Cu50",
             "",
             {},
             [] { return E("Cu50", 80) * 50 / E("Cu50", 25); },
             80}));

TEST(Diagnosis, a_reading_out_of_a_rows_range_gives_no_temperature_rather_than_an_end) {
    // 3000 Ω is beyond Pt100's 390.48 Ω at 850 °C, but 2000 Ω is Pt1000's 266 °C or so.
    const auto rows = diagnose(named("Pt100"), 2000, {.expect = Limits{-1000, 1000}});
    EXPECT_FALSE(rowOf(rows, "as-believed", "Pt100").temperature);
    // The expected range is wide enough to admit every sensible temperature, so `plausible` can be
    // false here only because there is no temperature to judge.
    EXPECT_FALSE(rowOf(rows, "as-believed", "Pt100").plausible);
    EXPECT_TRUE(rowOf(rows, "other-sensor", "Pt1000").temperature);
    // Type B's exact inverse takes no reading at or below 0 mV.
    EXPECT_FALSE(rowOf(diagnose(named("B"), 1), "reversed-polarity", "B").temperature);
}

TEST(Diagnosis, the_rows_within_the_expected_range_are_marked_plausible) {
    const auto rows = diagnose(named("K"), 4.096, {.junction = 25, .expect = Limits{80, 120}});
    std::vector<std::string> plausible;
    for (const DiagnosisRow& row : rows)
        if (row.plausible) plausible.push_back(std::string(row.mistake) + " " + row.sensor);
    // Against the figures of the first test, 101.92, 89.15, 117.08 and 99.99 °C lie within 80 to
    // 120, while the believed 124.31 °C does not. The comparison also fixes the order of the rows.
    EXPECT_EQ(plausible, (std::vector<std::string>{"other-sensor J", "other-sensor E",
                                                   "other-sensor T", "junction-at-0 K"}));
}

TEST(Diagnosis, temperatures_are_read_and_given_in_the_inputs_unit) {
    // The unit covers the junction and the expected range as well as the results: 77 °F is the 25
    // °C of the first test, and 124.31 * 1.8 + 32 = 255.76. Reading 77 as Celsius would change the
    // figure, and comparing 124.31 with 250 to 260 would lose the plausible mark.
    const auto rows = diagnose(
        named("K"), 4.096, {.junction = 77, .expect = Limits{250, 260}, .unit = Unit::Fahrenheit});
    const DiagnosisRow& believed = rowOf(rows, "as-believed", "K");
    EXPECT_EQ(twoDecimals(believed.temperature), "255.76");  // 124.31 °C
    EXPECT_TRUE(believed.plausible);
}

TEST(Diagnosis,
     a_row_needing_an_input_not_given_is_left_out_and_the_believed_type_is_not_repeated) {
    // With neither `junction` nor `cable` given, the four rows that depend on them disappear
    // altogether, rather than staying without a temperature as an out-of-range row does.
    const auto plain = diagnose(named("K"), 4.096);
    EXPECT_FALSE(hasRow(plain, "junction-at-0"));
    EXPECT_FALSE(hasRow(plain, "compensated-twice"));
    EXPECT_FALSE(hasRow(plain, "extension-wire"));
    EXPECT_FALSE(hasRow(plain, "copper-wire"));
    for (const DiagnosisRow& row : plain)
        EXPECT_FALSE(row.mistake == "other-sensor" && row.sensor == "K");
    EXPECT_EQ(plain.size(), 9u);  // K itself, the seven others, reversed
    EXPECT_FALSE(hasRow(diagnose(named("Pt100"), 119.4), "leads-left-on"));
    // This row needs no input, as the Cu50 case above shows; for Pt100 it is the sensor type that
    // leaves it out.
    EXPECT_FALSE(hasRow(diagnose(named("Pt100"), 119.4), "r0-at-25"));
}

TEST(Diagnosis, an_input_the_sensor_cannot_have_is_refused) {
    // Inputs that do not fit the kind of sensor, a negative lead resistance and a range whose low
    // end is above its high end are invalid arguments. A junction or cable temperature that the
    // type's own range does not cover is OutOfRange instead; the last case gives a valid junction
    // so that the cable alone is at fault.
    EXPECT_THROW(diagnose(named("K"), 4, {.leads = 0.5}), std::invalid_argument);
    EXPECT_THROW(diagnose(named("Pt100"), 119, {.junction = 25}), std::invalid_argument);
    EXPECT_THROW(diagnose(named("Pt100"), 119, {.cable = 25}), std::invalid_argument);
    EXPECT_THROW(diagnose(named("Pt100"), 119, {.leads = -0.1}), std::invalid_argument);
    EXPECT_THROW(diagnose(named("K"), 4, {.expect = Limits{120, 80}}), std::invalid_argument);
    EXPECT_THROW(diagnose(named("T"), 4, {.junction = 500}), OutOfRange);
    EXPECT_THROW(diagnose(named("T"), 4, {.junction = 25, .cable = 500}), OutOfRange);
}

TEST(Diagnosis, every_type_the_catalogue_of_mistakes_names_is_a_sensor) {
    for (const sensor::Mistake& mistake : sensor::kMistakes) {
        for (std::string_view name : {mistake.believed, mistake.other}) {
            // An empty name is allowed in the catalogue; any other must be found, so a misspelt or
            // renamed type is caught here.
            EXPECT_TRUE(name.empty() || Sensor::find(name)) << name;
        }
        // Compares the characters, not the pointers. An entry whose explanation carries another
        // context fails here.
        EXPECT_STREQ(mistake.explanation.context, kDiagnosisPhraseContext);
    }
}

}  // namespace
}  // namespace kelvora
