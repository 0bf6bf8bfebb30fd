// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "thermocouple/thermocouple_catalogue.h"
#include "thermocouple/thermocouple_engine.h"

namespace kelvora::thermocouple {
namespace {

// A bank filled with a marker, so a test sees what a load wrote and what it left.
constexpr double kMarker = 12345.0;

// Both banks and both exponential registers start at the marker, which is neither zero nor a
// coefficient the tests expect, so three outcomes can be told apart: loaded, cleared to 0.0 and
// left alone. Nothing is loaded here; the direction is only stored for the load that follows.
ThermocoupleEngine markedEngine(const std::string& direction) {
    ThermocoupleEngine engine;
    Registers& r = engine.registers();
    r.ForwardCoef.fill(kMarker);
    r.InverseCoef.fill(kMarker);
    r.KExpAmplitude = r.KExpFactor = kMarker;
    r.ConvertDirection = direction;
    return engine;
}

// The size is a template parameter so that either bank can be passed. Registers past the end of
// the set must read 0.0, not the marker: a load has to overwrite the whole bank, as the evaluators
// would otherwise add stale terms.
template <std::size_t N>
void expectBankHolds(const std::array<double, N>& bank, std::span<const double> set) {
    for (std::size_t i = 0; i < N; ++i)
        EXPECT_EQ(bank[i], i < set.size() ? set[i] : 0.0) << "register " << i;
}

struct Case {
    const char* type;
    const char* direction;
    float value;
    int expectedSet;  // index into the type's forward or inverse sets; -1: nothing loads
};

// The quotes make an empty direction and the trailing space of "t2e " visible when a case fails.
std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.type << " \"" << c.direction << "\" at " << c.value;
}

class LoaderTest : public testing::TestWithParam<Case> {};

TEST_P(LoaderTest, loads_the_set_whose_single_precision_test_holds) {
    const Case& c = GetParam();
    ThermocoupleEngine engine = markedEngine(c.direction);
    engine.SelectType(c.value, c.type);
    const Registers& r = engine.registers();
    // The same exact match the loader is held to: every other text, even "T2E", is expected to
    // load the inverse bank.
    const bool forward = std::string(c.direction) == "t2e";
    // Returns before the catalogue lookup, because some of these cases name a type that has no
    // row, such as "k" or "X".
    if (c.expectedSet < 0) {
        for (double v : r.ForwardCoef) EXPECT_EQ(v, kMarker);
        for (double v : r.InverseCoef) EXPECT_EQ(v, kMarker);
        return;
    }
    const ThermocoupleType* type = findThermocoupleType(c.type);
    ASSERT_NE(type, nullptr);
    const TypeTable* table = type->coefficients;
    if (forward) {
        expectBankHolds(r.ForwardCoef, table->forward[c.expectedSet].coefficients);
        for (double v : r.InverseCoef) EXPECT_EQ(v, kMarker) << "inverse bank untouched";
    } else {
        expectBankHolds(r.InverseCoef, table->inverse[c.expectedSet].coefficients);
        for (double v : r.ForwardCoef) EXPECT_EQ(v, kMarker) << "forward bank untouched";
    }
}

// Values sit on and beside the breakpoints as singles. 1064.179995f and 1064.18f are the same
// float, so both give set 1, while 20.644f and 20.6440005f are neighbouring floats and give sets 1
// and 2. Which set owns a shared breakpoint depends on the type: at 0 °C type T takes its lower
// range, types N and E their upper one.
INSTANTIATE_TEST_SUITE_P(
    Breakpoints, LoaderTest,
    testing::Values(
        Case{"S", "t2e", 1064.18f, 1}, Case{"S", "t2e", 1064.179995f, 1},
        Case{"S", "t2e", 1064.17f, 0}, Case{"S", "t2e", 1664.5f, 2}, Case{"S", "t2e", 1768.1f, 2},
        Case{"S", "t2e", 1768.2f, -1}, Case{"S", "t2e", -50.01f, -1}, Case{"K", "t2e", 0.0f, 0},
        Case{"K", "t2e", -0.0001f, 1}, Case{"K", "t2e", 1372.0f, 0}, Case{"K", "t2e", -270.0f, 1},
        Case{"T", "t2e", 0.0f, 0}, Case{"T", "t2e", 0.0001f, 1}, Case{"N", "t2e", 0.0f, 1},
        Case{"E", "t2e", 0.0f, 1}, Case{"E", "t2e", -1.0f, 0}, Case{"B", "t2e", 630.615f, 1},
        Case{"B", "t2e", 630.61f, 0}, Case{"B", "t2e", -1.0f, -1}, Case{"J", "t2e", 760.0f, 1},
        Case{"J", "t2e", 759.99f, 0}, Case{"K", "e2t", 0.0f, 0}, Case{"K", "e2t", 20.644f, 1},
        Case{"K", "e2t", 20.6440005f, 2}, Case{"K", "e2t", -5.891f, 0},
        Case{"K", "e2t", 54.887f, -1}, Case{"R", "e2t", 19.739f, 2}, Case{"R", "e2t", 19.74f, 3},
        Case{"R", "e2t", 11.361f, 2}, Case{"S", "e2t", 10.332f, 2}, Case{"S", "e2t", 10.331f, 1},
        Case{"B", "e2t", 0.29f, 0}, Case{"B", "e2t", 0.2899f, -1}, Case{"B", "e2t", 2.431f, 1},
        Case{"E", "e2t", 0.0f, 1}, Case{"N", "e2t", 0.0f, 1}, Case{"J", "e2t", 0.0f, 1},
        Case{"T", "e2t", 0.0f, 1}, Case{"T", "e2t", -0.001f, 0},
        // Only "t2e", exactly, selects the forward direction.
        Case{"K", "", 1.0f, 1}, Case{"K", "T2E", 1.0f, 1}, Case{"K", "t2e ", 1.0f, 1},
        // Any other text than the eight letters loads nothing.
        Case{"k", "t2e", 100.0f, -1}, Case{"X", "e2t", 1.0f, -1}));

// Type S has to come first, while the markers are still there. Below 0 °C type K must write zeros
// rather than skip the registers, or GetEK would add the exponential left from the load at 100 °C.
TEST(Loader, type_k_writes_its_exponential_registers_other_types_leave_them) {
    ThermocoupleEngine engine = markedEngine("t2e");
    engine.TypeS(100.0f);
    EXPECT_EQ(engine.registers().KExpAmplitude, kMarker);
    engine.TypeK(100.0f);
    EXPECT_EQ(engine.registers().KExpAmplitude, type_k::kExponential.amplitude);
    EXPECT_EQ(engine.registers().KExpFactor, type_k::kExponential.factor);
    engine.TypeK(-100.0f);
    EXPECT_EQ(engine.registers().KExpAmplitude, 0.0);
    EXPECT_EQ(engine.registers().KExpFactor, 0.0);
}

TEST(Loader, a_shorter_set_after_a_longer_one_leaves_no_coefficient_behind) {
    ThermocoupleEngine engine;
    engine.registers().ConvertDirection = "t2e";
    engine.TypeE(-100.0f);  // c0..c13
    engine.TypeK(100.0f);   // c0..c9
    for (int i = 10; i < 15; ++i) EXPECT_EQ(engine.registers().ForwardCoef[i], 0.0) << i;
    engine.TypeT(-100.0f);  // c0..c14
    engine.TypeJ(800.0f);   // c0..c5
    for (int i = 6; i < 15; ++i) EXPECT_EQ(engine.registers().ForwardCoef[i], 0.0) << i;
    // Summed in ascending powers with pow, the way GetE does it, since the comparison is exact and
    // another order could round differently. A c14 left from type T would be multiplied by 1000^14
    // and swamp the result.
    double expected = 0;
    for (int i = 0; i < 6; ++i) expected += type_j::kForward2[i] * std::pow(1000.0, i);
    EXPECT_EQ(engine.GetE(1000.0), expected);
}

// At zero each higher power vanishes and pow(0, 0) is 1, which leaves c0 alone.
TEST(Evaluators, get_e_at_zero_is_the_constant_term_and_k_cancels_it_with_the_exponential) {
    ThermocoupleEngine engine;
    engine.registers().ConvertDirection = "t2e";
    engine.TypeK(0.0f);
    EXPECT_EQ(engine.GetE(0.0), type_k::kForward1[0]);
    EXPECT_NEAR(engine.GetEK(0.0), 0.0, 1e-8);
}

TEST(Evaluators, only_type_r_near_zero_uses_the_eleventh_inverse_register) {
    ThermocoupleEngine engine;
    engine.registers().ConvertDirection = "e2t";
    for (const ThermocoupleType& type : kThermocoupleTypes) {
        for (const CoefficientSet& set : type.coefficients->inverse) {
            // The middle of a range keeps clear of the breakpoints. One engine serves the whole
            // loop, so the set loaded after type R's lowest must also clear register 10 again.
            engine.SelectType((set.range.low + set.range.high) / 2, type.letter);
            const bool rLow = type.letter == "R" && set.range.low == -0.226f;
            EXPECT_EQ(engine.registers().InverseCoef[10] != 0.0, rLow) << type.letter;
        }
    }
}

}  // namespace
}  // namespace kelvora::thermocouple
