// SPDX-License-Identifier: MIT
// The families beyond the window's types: platinum of other curves and any R0, DIN 43760 nickel
// and NTC thermistors, by their published points, their names, their coefficients and the sets
// they refuse.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "tests/sensor/sensors.h"

namespace kelvora {
namespace {

using Reason = CalibrationRefused::Reason;

TEST(Families, give_their_published_points) {
    struct Case {
        const char* sensor;
        double t;
        double R;
        // How far the computed resistance may lie from the printed one: wide where the source
        // rounds, as for 3588 Ω, and near rounding error where the point is exact.
        double within;  // Ω
    };
    const Case cases[] = {
        // Printed to 4 decimals: the function gives 695.20259488 Ω.
        {"Ni100-6180", 100, 161.7785, 1e-9},
        {"Ni1000-6180", -60, 695.2026, 5e-5},
        {"Ni1000-6180", 0, 1000, 1e-9},
        {"Ni1000-6180", 100, 1617.785, 1e-9},
        {"Ni1000-6180", 250, 2891.5625, 1e-9},
        {"Pt100-3926", 100, 139.261, 1e-9},
        {"Pt100-3911", 100, 139.10705, 1e-9},
        {"Pt200", 100, 277.011, 1e-9},
        {"NTC-beta", 50, 3588, 1},
        {"NTC-beta", 25, 10000, 1e-9},
    };
    // Each point is checked forwards and then back through both the exact and the default inverse,
    // with the margin in ohms turned into degrees. The slope is taken by its absolute value
    // because a thermistor's is negative, which would make the margin negative.
    for (const Case& c : cases) {
        const Sensor s = named(c.sensor);
        EXPECT_NEAR(s.signal(c.t), c.R, c.within) << c.sensor << " at " << c.t;
        // The point's temperature, as far off as its R through the slope.
        const double degrees = c.within / std::abs(s.sensitivity(c.t)) + 1e-9;
        EXPECT_NEAR(s.temperature(c.R, kExact), c.t, degrees) << c.sensor;
        EXPECT_NEAR(s.temperature(c.R), c.t, degrees) << c.sensor;
    }
    // Half a unit in the last digit of 25.00 is the margin here, as this form is fitted to its
    // points and need not meet 10 kΩ exactly.
    EXPECT_NEAR(named("NTC").temperature(10000), 25.00, 0.005);
}

TEST(Families, take_a_whole_r0_in_the_name_and_no_name_twice) {
    struct Case {
        const char* name;
        double R0;  // 0: not a type
    };
    // The refused names each break one rule: a leading zero, a zero, a fraction, no number at all,
    // a curve suffix that is not known, nickel without its suffix, an R0 of two million, and a
    // lower-case letter.
    const Case cases[] = {
        {"Pt200", 200},    {"Pt2000", 2000},    {"Pt50", 50},        {"Pt100-3926", 100},
        {"Pt25-3911", 25}, {"Ni100-6180", 100}, {"Ni120-6180", 120}, {"Pt0200", 0},
        {"Pt0", 0},        {"Pt100.5", 0},      {"Pt-3926", 0},      {"Pt100-3916", 0},
        {"Ni100", 0},      {"Ni1000-5000", 0},  {"Pt2000000", 0},    {"pt200", 0},
    };
    for (const Case& c : cases) {
        const std::optional<Sensor> s = Sensor::find(c.name);
        // The assertion also guards what follows: once it passes, an empty result can only be a
        // row marked 0, which the next line skips before anything is dereferenced.
        ASSERT_EQ(s.has_value(), c.R0 != 0) << c.name;
        if (!s) continue;
        EXPECT_EQ(s->name(), c.name);
        // R0 comes first in the coefficient list of the platinum and the nickel types alike, so
        // the front value shows that the number in the name was used.
        EXPECT_EQ(s->coefficientValues().front(), c.R0) << c.name;
        EXPECT_FALSE(s->isCalibrated());
    }
    // The window's types stay themselves, not the any-R0 family's.
    EXPECT_EQ(named("Pt100").formulaSource(), "IEC 60751:2008");
    EXPECT_EQ(named("Pt100").coefficientNames(),
              (std::vector<std::string_view>{"R0", "A", "B", "C"}));
    // A type with no coefficient names takes none, and withCoefficients refuses to build a set for
    // it.
    EXPECT_EQ(named("Cu50").coefficientNames().size(), 0u);
    EXPECT_EQ(named("K").coefficientNames().size(), 0u);
}

TEST(Families, have_iec_classes_on_the_iec_curve_only) {
    const std::vector<std::string_view> iec{"AA", "A", "B", "C"};
    EXPECT_EQ(named("Pt200").toleranceClasses(), iec);
    EXPECT_EQ(named("Pt2000").toleranceClasses(), iec);
    // The tolerance is in degrees and does not scale with R0: 0.15 + 0.002·100 = 0.35 for a Pt200
    // as for a Pt100.
    EXPECT_NEAR(named("Pt200").tolerance(100, "A"), 0.35, 1e-12);
    // Platinum on another curve is listed too: being platinum is not enough to have the classes.
    for (const char* name : {"Pt100-3926", "Pt1000-3911", "Ni1000-6180", "NTC", "NTC-beta"})
        EXPECT_TRUE(named(name).toleranceClasses().empty()) << name;
}

TEST(Families, name_the_coefficients_they_take) {
    using Names = std::vector<std::string_view>;
    // The order of the names is the order in which withCoefficients reads its values, so moving a
    // name changes what a caller's array means.
    EXPECT_EQ(named("Pt100-3926").coefficientNames(), (Names{"R0", "A", "B", "C"}));
    EXPECT_EQ(named("Ni100-6180").coefficientNames(), (Names{"R0", "A", "B", "D", "F"}));
    EXPECT_EQ(named("NTC").coefficientNames(), (Names{"A", "B", "C", "tmin", "tmax"}));
    EXPECT_EQ(named("NTC-beta").coefficientNames(), (Names{"R0", "β", "t0", "tmin", "tmax"}));
    // The last three are temperatures in °C: the one at which R0 holds, then the two ends of the
    // range.
    EXPECT_EQ(named("NTC-beta").coefficientValues(),
              (std::vector<double>{10000, 3950, 25, -55, 150}));
    EXPECT_EQ(named("Pt100-3926").coefficientValues(),
              (std::vector<double>{100, 3.9848e-3, -5.870e-7, -4.0e-12}));
}

TEST(Families, take_a_set_of_their_own_the_rest_kept) {
    // A set may stop early. The values given replace the leading coefficients and the type's own
    // fill the rest, so one value changes R0 alone.
    const double R0[] = {215.5};
    const Sensor pt = Sensor::withCoefficients("Pt200", R0);
    EXPECT_TRUE(pt.isCalibrated());
    EXPECT_EQ(pt.name(), "Pt200");
    EXPECT_EQ(pt.coefficientValues(),
              (std::vector<double>{215.5, 3.9083e-3, -5.775e-7, -4.1833028e-12}));
    // 1.385055 is R(100)/R0 on this curve: 1 + 3.9083e-3·100 − 5.775e-7·100² = 1 + 0.39083 −
    // 0.005775. C plays no part above 0 °C.
    EXPECT_NEAR(pt.signal(100), 215.5 * 1.385055, 1e-3);
    // The same set through the Callendar–Van Dusen call.
    EXPECT_EQ(
        Sensor::calibrated("Pt200", {215.5, 3.9083e-3, -5.775e-7, -4.1833028e-12}).signal(300),
        pt.signal(300));

    // The β form at a stated t0: 3588 Ω at 50 °C is the same sensor as 10 kΩ at 25 °C.
    const double at50[] = {named("NTC-beta").signal(50), 3950, 50};
    // Here the set gives R0 at 50 °C, so reading the sensor at 25 °C has to undo the step from 25
    // to 50 that made the value.
    EXPECT_NEAR(Sensor::withCoefficients("NTC-beta", at50).signal(25), 10000, 1e-8);
    // A range of the user's own.
    const double ranged[] = {10000, 3950, 25, 0, 100};
    const Sensor narrow = Sensor::withCoefficients("NTC-beta", ranged);
    EXPECT_EQ(narrow.temperatureRange().low, 0);
    EXPECT_EQ(narrow.temperatureRange().high, 100);
    // 120 °C is inside the type's default −55…150 °C, so this refusal shows that the set's own
    // tmax took effect.
    EXPECT_THROW(narrow.signal(120), OutOfRange);
    // Resistance falls as temperature rises, so the lowest signal belongs to 100 °C and the
    // highest to 0 °C. The limits must still come out low before high.
    EXPECT_LT(narrow.signalRange().low, narrow.signalRange().high);
    EXPECT_LT(narrow.sensitivity(50), 0);
}

TEST(Families, refuse_sets_that_cannot_stand_for_a_sensor) {
    struct Case {
        const char* sensor;
        std::vector<double> values;
        // The coefficient the refusal has to blame, by the name the type gives it. A range whose
        // ends are the wrong way round is put down to tmax.
        const char* coefficient;
        Reason reason;
    };
    const double nan = std::nan("");
    // Resistance has to rise with temperature for the metals and fall for the thermistors, hence
    // Falls and Rises. The Pt200 row's slope, 3.9083e-3 − 2e-5·t, reaches zero near 195 °C. The
    // temperatures −280 and −300 °C lie below absolute zero. In the last row the exponent at −270
    // °C is 1e6·(1/3.15 − 1/298.15), about 314000, far beyond what a double's exponential can
    // hold.
    const Case cases[] = {
        {"Ni100-6180", {-5}, "R0", Reason::NotPositive},
        {"Ni100-6180", {1e9}, "R0", Reason::OutOfBounds},
        {"Ni100-6180", {100, nan}, "A", Reason::NotFinite},
        {"Ni100-6180", {100, 5.485e-3, -1e-4}, "B", Reason::Falls},  // falls above 27 °C
        {"Ni100-6180", {100, 5.485e-3, 6.65e-6, 2.805e-11, -2e-14}, "F", Reason::Falls},
        {"Pt200", {200, 3.9083e-3, -1e-5, 0}, "B", Reason::Falls},
        {"Pt100-3926", {100, 0, -5.87e-7}, "A", Reason::Falls},
        {"NTC", {1.129148e-3, -2.34125e-4, 8.76741e-8}, "B", Reason::Rises},
        {"NTC", {1.129148e-3, 2.34125e-4, -8.76741e-6}, "C", Reason::Rises},
        {"NTC", {1.129148e-3, 2.34125e-4, 8.76741e-8, 150, -55}, "tmax", Reason::OutOfBounds},
        {"NTC", {1.129148e-3, 2.34125e-4, 8.76741e-8, -300}, "tmin", Reason::OutOfBounds},
        {"NTC-beta", {10000, -3950}, "β", Reason::Rises},
        {"NTC-beta", {10000, 0}, "β", Reason::Rises},
        {"NTC-beta", {0}, "R0", Reason::NotPositive},
        {"NTC-beta", {10000, 3950, -280}, "t0", Reason::OutOfBounds},
        {"NTC-beta", {10000, 3950, 25, -55, nan}, "tmax", Reason::NotFinite},
        {"NTC-beta", {10000, 1e6, 25, -270}, "β", Reason::Overflows},
    };
    for (const Case& c : cases) {
        const auto refused =
            refusal<CalibrationRefused>([&] { Sensor::withCoefficients(c.sensor, c.values); });
        // Stops the test here, since the lines below read through the optional.
        ASSERT_TRUE(refused) << c.sensor << " " << c.coefficient;
        EXPECT_EQ(refused->coefficient(), c.coefficient) << c.sensor << ": " << refused->what();
        EXPECT_EQ(refused->reason(), c.reason) << c.sensor << ": " << refused->what();
    }
}

TEST(Families, refuse_coefficients_where_a_type_takes_none_or_fewer) {
    // One value would be a valid short set for a type with coefficients, so K and Cu50 refuse it
    // because they take none at all. Six is two more than Pt100's four names.
    const double one[] = {100};
    const double six[] = {100, 1, 2, 3, 4, 5};
    EXPECT_THROW(Sensor::withCoefficients("K", one), std::invalid_argument);
    EXPECT_THROW(Sensor::withCoefficients("Cu50", one), std::invalid_argument);
    EXPECT_THROW(Sensor::withCoefficients("Pt100", six), std::invalid_argument);
    EXPECT_THROW(Sensor::withCoefficients("Q7", one), std::invalid_argument);
    // Four values fit within nickel's five names, so the count is not the trouble: its polynomial
    // has D and F where the Callendar–Van Dusen form has C.
    EXPECT_EQ(thrown<std::invalid_argument>([] {
                  Sensor::calibrated("Ni100-6180", {100, 5e-3, 6e-6, 0});
              }),
              "Ni100-6180 has no Callendar–Van Dusen form to calibrate");
    EXPECT_NO_THROW(Sensor::calibrated("Pt1000-3911", {1000.1, 3.9692e-3, -5.8495e-7, -4.2e-12}));
}

TEST(Families, thermistors_go_both_ways_to_1e_9_of_r) {
    for (const char* name : {"NTC", "NTC-beta"}) {
        const Sensor s = named(name);
        // Steps of 0.5 are exact in binary, so t gathers no rounding error and the loop does reach
        // 150 itself.
        for (double t = -55; t <= 150; t += 0.5) {
            const double R = s.signal(t);
            EXPECT_NEAR(s.temperature(R, kExact), t, 1e-9) << name << " at " << t;
            // This trip starts from the resistance and uses the default inverse. The margin is
            // relative because R spans decades: NTC-beta runs from about 1.3 MΩ at −55 °C to about
            // 200 Ω at 150 °C.
            EXPECT_NEAR(s.signal(s.temperature(R)), R, 1e-12 * R) << name << " at " << t;
        }
    }
}

}  // namespace
}  // namespace kelvora
