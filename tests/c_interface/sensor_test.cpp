// SPDX-License-Identifier: MIT
// The C interface's sensors and single values give what the C++ library gives, bit for bit:
// the units, the junction and the inverse reach it as the caller meant them.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>
#include <kelvora/kelvora_c.h>

#include <string>
#include <vector>

#include "tests/c_interface/c_sensor.h"

namespace kelvora::c_interface {
namespace {

// The status values and the row's layout are what compiled callers already hold.
static_assert(KELVORA_OK == 0 && KELVORA_OUT_OF_RANGE == 1 && KELVORA_UNKNOWN_TYPE == 2 &&
              KELVORA_CALIBRATION_REFUSED == 3 && KELVORA_NO_JUNCTION == 4 &&
              KELVORA_UNKNOWN_CLASS == 5 && KELVORA_LOOP_CHECK_REFUSED == 6 &&
              KELVORA_BUFFER_TOO_SMALL == 7 && KELVORA_INVALID_ARGUMENT == 8 &&
              KELVORA_INTERNAL == 9);
// Exactly five doubles means no padding and no added field. A caller steps through an array of
// rows by the size it was compiled with, so a row that grew would shift each value after the first
// row.
static_assert(sizeof(kelvora_loop_check_row) == 5 * sizeof(double));

TEST(CInterface, the_version_is_the_librarys) { EXPECT_EQ(kelvora_version(), kelvora::version()); }

struct Words {
    const char* name;
    const char* signalName;
    const char* signalUnit;
    const char* sensitivityUnit;
    int32_t hasJunction;
};

class SensorWords : public testing::TestWithParam<Words> {};

TEST_P(SensorWords, a_sensor_found_by_name_says_its_words) {
    const Words& w = GetParam();
    const Handle s = found(w.name);
    EXPECT_STREQ(kelvora_sensor_name(s.get()), w.name);
    EXPECT_STREQ(kelvora_signal_name(s.get()), w.signalName);
    EXPECT_STREQ(kelvora_signal_unit(s.get()), w.signalUnit);
    EXPECT_STREQ(kelvora_sensitivity_unit(s.get()), w.sensitivityUnit);
    EXPECT_EQ(kelvora_has_junction(s.get()), w.hasJunction);
}

INSTANTIATE_TEST_SUITE_P(Types, SensorWords,
                         testing::Values(Words{"K", "EMF", "mV", "µV", 1},
                                         Words{"B", "EMF", "mV", "µV", 1},
                                         Words{"Pt100", "resistance", "Ω", "Ω", 0},
                                         Words{"Cu50", "resistance", "Ω", "Ω", 0}));

TEST(CInterface, every_type_of_the_library_is_found) {
    for (std::string_view name : kelvora::types()) {
        // The C function takes a bare char pointer and needs a terminating zero, which a
        // string_view doesn't promise, so the name is copied into a string first.
        const std::string text(name);
        // The handle is a temporary that lives until the comparison is done, so the returned name
        // is read while its sensor still exists. Storing the pointer for a later line would lose
        // that.
        EXPECT_STREQ(kelvora_sensor_name(found(text.c_str()).get()), text.c_str());
    }
}

TEST(CInterface, a_null_sensor_has_no_words_and_no_junction_and_frees_as_nothing) {
    EXPECT_EQ(kelvora_sensor_name(nullptr), nullptr);
    EXPECT_EQ(kelvora_signal_name(nullptr), nullptr);
    EXPECT_EQ(kelvora_signal_unit(nullptr), nullptr);
    EXPECT_EQ(kelvora_sensitivity_unit(nullptr), nullptr);
    EXPECT_EQ(kelvora_has_junction(nullptr), 0);
    // Nothing is expected of this call except that it returns; a crash here fails the test.
    kelvora_sensor_free(nullptr);
}

TEST(CInterface, a_sensor_made_from_coefficients_converts_as_the_calibrated_one) {
    // The order is R0, A, B, C. At -200 the factor is 1 - 0.78166 - 0.0231 - 0.01004 = 0.1852,
    // which gives the 185.201 below. The point has to lie below 0 °C, because C plays no part
    // above it and a lost fourth coefficient would go unnoticed.
    const double cvd[] = {1000, 3.9083e-3, -5.775e-7, -4.183e-12};
    kelvora_sensor* made = nullptr;
    ASSERT_EQ(kelvora_sensor_create("Pt1000", cvd, 4, &made), KELVORA_OK) << kelvora_last_error();
    const Handle s(made);
    const Sensor expected = Sensor::calibrated("Pt1000", {cvd[0], cvd[1], cvd[2], cvd[3]});
    // Outputs start from a marker value, so a call that reports success without writing its result
    // shows up as a mismatch.
    double r = kUntouched;
    ASSERT_EQ(kelvora_signal(s.get(), -200, nullptr, KELVORA_CELSIUS, &r), KELVORA_OK);
    EXPECT_EQ(r, expected.signal(-200));
    EXPECT_NEAR(r, 185.201, 5e-4);
    EXPECT_STREQ(kelvora_sensor_name(s.get()), "Pt1000");
}

// One value converted each way, with what the C++ library makes of the same options.
struct Conversion {
    const char* type;
    // Given in the row's own unit, as the junction is: 212 with 77 in Fahrenheit and 373.15 with
    // 298.15 in kelvin both mean 100 °C with a junction at 25 °C.
    double t;
    std::optional<double> junction;
    int32_t unit;
    // Has to name the same unit as the C constant before it. The two are written side by side, not
    // derived from each other, so that a wrong mapping inside the C interface can't hide.
    Unit cppUnit;
    int32_t inverse;
    Inverse cppInverse;
};

class SingleValue : public testing::TestWithParam<Conversion> {};

TEST_P(SingleValue, converts_as_the_cpp_library_with_the_same_options) {
    const Conversion& c = GetParam();
    const Handle s = found(c.type);
    const Sensor cpp = *Sensor::find(c.type);
    const Options options{.junction = c.junction, .unit = c.cppUnit, .inverse = c.cppInverse};
    // A null pointer is how the C side says that no junction was given. Otherwise the pointer
    // leads into the test's parameter, which outlives the calls below.
    const double* junction = c.junction ? &*c.junction : nullptr;

    double signal = kUntouched;
    ASSERT_EQ(kelvora_signal(s.get(), c.t, junction, c.unit, &signal), KELVORA_OK)
        << kelvora_last_error();
    EXPECT_TRUE(sameBits(signal, cpp.signal(c.t, options)));
    double t = kUntouched;
    // The signal just computed goes back in with the same junction and unit, so both libraries
    // invert identical bits.
    ASSERT_EQ(kelvora_temperature(s.get(), signal, junction, c.unit, c.inverse, &t), KELVORA_OK)
        << kelvora_last_error();
    EXPECT_TRUE(sameBits(t, cpp.temperature(signal, options)));
    double slope = kUntouched;
    ASSERT_EQ(kelvora_sensitivity(s.get(), c.t, c.unit, &slope), KELVORA_OK);
    // Sensitivity takes no junction on the C side, so only the unit is passed here instead of the
    // full options.
    EXPECT_TRUE(sameBits(slope, cpp.sensitivity(c.t, {.unit = c.cppUnit})));
    double low = kUntouched, high = kUntouched;
    ASSERT_EQ(kelvora_signal_range(s.get(), junction, c.unit, c.inverse, &low, &high), KELVORA_OK);
    const Limits taken = cpp.takenSignalRange(options);
    EXPECT_TRUE(sameBits(low, taken.low));
    EXPECT_TRUE(sameBits(high, taken.high));
    ASSERT_EQ(kelvora_temperature_range(s.get(), c.unit, &low, &high), KELVORA_OK);
    // The C++ range comes in Celsius and is converted here, while the C call converts by itself.
    // Comparing bits requires both to use the same arithmetic.
    const Limits range = convertTemperatures(cpp.temperatureRange(), Unit::Celsius, c.cppUnit);
    EXPECT_TRUE(sameBits(low, range.low));
    EXPECT_TRUE(sameBits(high, range.high));
}

constexpr int32_t kC = KELVORA_CELSIUS, kF = KELVORA_FAHRENHEIT, kK = KELVORA_KELVIN;
constexpr int32_t kStd = KELVORA_INVERSE_STANDARD, kExact = KELVORA_INVERSE_EXACT;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Options, SingleValue, testing::Values(
    Conversion{"K",     100,    std::nullopt, kC, Unit::Celsius,    kStd,   Inverse::Standard},
    Conversion{"K",     212,    77.0,         kF, Unit::Fahrenheit, kStd,   Inverse::Standard},
    Conversion{"K",     373.15, 298.15,       kK, Unit::Kelvin,     kExact, Inverse::Exact},
    Conversion{"B",     300,    25.0,         kC, Unit::Celsius,    kExact, Inverse::Exact},
    Conversion{"T",     -250,   std::nullopt, kC, Unit::Celsius,    kExact, Inverse::Exact},
    Conversion{"Pt100", -200,   std::nullopt, kC, Unit::Celsius,    kStd,   Inverse::Standard},
    Conversion{"Pt100", 1562,   std::nullopt, kF, Unit::Fahrenheit, kExact, Inverse::Exact},
    Conversion{"Cu50",  300,    std::nullopt, kK, Unit::Kelvin,     kStd,   Inverse::Standard}));
// clang-format on

TEST(CInterface, the_junction_takes_its_signal_off_and_is_read_back) {
    const Handle k = found("K");
    const double junction = 25;
    double t = kUntouched;
    // Type K gives 4.096 mV at 100 °C and 1.000 mV at 25 °C, so 3.096 mV is what remains with the
    // junction at 25. The inverse adds the 1.000 back before it looks for the temperature. The
    // input is rounded to three decimals, hence a tolerance instead of equality.
    ASSERT_EQ(kelvora_temperature(k.get(), 3.096, &junction, kC, kExact, &t), KELVORA_OK);
    EXPECT_NEAR(t, 100.0, 0.01);
}

struct ClassesOf {
    const char* type;
    // In the order of the C interface's indices, since the test compares entry i with class i.
    std::vector<std::string> classes;
};

class ToleranceClasses : public testing::TestWithParam<ClassesOf> {};

TEST_P(ToleranceClasses, are_listed_by_index_and_give_the_cpp_librarys_tolerance) {
    const ClassesOf& c = GetParam();
    const Handle s = found(c.type);
    const Sensor cpp = *Sensor::find(c.type);
    int32_t count = -1;
    ASSERT_EQ(kelvora_tolerance_class_count(s.get(), &count), KELVORA_OK);
    // Stops the test on a mismatch, because the loop uses count to index the expected classes and
    // a larger count would read past their end.
    ASSERT_EQ(count, static_cast<int32_t>(c.classes.size()));
    for (int32_t i = 0; i < count; ++i) {
        const char* name = nullptr;
        ASSERT_EQ(kelvora_tolerance_class_name(s.get(), i, &name), KELVORA_OK);
        // The right side is a std::string, so this compares the text and not the pointers.
        EXPECT_EQ(name, c.classes[static_cast<std::size_t>(i)]);

        double low = kUntouched, high = kUntouched;
        ASSERT_EQ(kelvora_tolerance_range(s.get(), name, kF, &low, &high), KELVORA_OK)
            << kelvora_last_error();
        const Limits range =
            convertTemperatures(cpp.toleranceRange(name), Unit::Celsius, Unit::Fahrenheit);
        EXPECT_EQ(low, range.low);
        EXPECT_EQ(high, range.high);

        // The midpoint lies within the class's range whatever the class, so both tolerances are
        // defined there. It is already in Fahrenheit, like the two limits.
        const double t = (low + high) / 2;
        double tolerance = kUntouched, signalTolerance = kUntouched;
        ASSERT_EQ(kelvora_tolerance(s.get(), t, name, kF, &tolerance), KELVORA_OK);
        EXPECT_EQ(tolerance, cpp.tolerance(t, name, Unit::Fahrenheit));
        ASSERT_EQ(kelvora_signal_tolerance(s.get(), t, name, kF, &signalTolerance), KELVORA_OK);
        EXPECT_EQ(signalTolerance, cpp.signalTolerance(t, name, Unit::Fahrenheit));
    }
}

INSTANTIATE_TEST_SUITE_P(Types, ToleranceClasses,
                         testing::Values(ClassesOf{"K", {"1", "2", "3"}},
                                         ClassesOf{"Pt100", {"AA", "A", "B", "C"}}));

}  // namespace
}  // namespace kelvora::c_interface
