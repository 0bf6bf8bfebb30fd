// SPDX-License-Identifier: MIT
// IEC 60751's classes for wire-wound and film platinum elements: the same tolerances, each
// construction over its own range, and the construction named where it is film.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>

#include <stdexcept>
#include <vector>

#include "tests/sensor/sensors.h"

namespace kelvora {
namespace {

// The test reads one row several ways: the range is compared with toleranceRange, the two
// tolerances are checked at its ends, and a step beyond each end must be refused.
struct ClassCase {
    Element element;
    const char* cls;
    Limits range;          // °C
    // The numbers follow from the formula with the absolute temperature: class A is 0.15 +
    // 0.002·|t|, so −100 °C gives 0.35 and 450 °C gives 1.05.
    double atLow, atHigh;  // ± °C at the ends
};

// IEC 60751:2008: ±(fixed + perDegree·|t|), each construction's range.
const ClassCase kClasses[] = {
    {Element::WireWound, "AA", {-50, 250}, 0.185, 0.525},
    {Element::WireWound, "A", {-100, 450}, 0.35, 1.05},
    {Element::WireWound, "B", {-196, 600}, 1.28, 3.3},
    {Element::WireWound, "C", {-196, 600}, 2.56, 6.6},
    {Element::Film, "AA", {0, 150}, 0.1, 0.355},
    {Element::Film, "A", {-30, 300}, 0.21, 0.75},
    {Element::Film, "B", {-50, 500}, 0.55, 2.8},
    {Element::Film, "C", {-50, 600}, 1.1, 6.6},
};

TEST(Element, each_class_holds_to_the_ends_of_its_constructions_range_and_no_further) {
    const Sensor pt100 = named("Pt100");
    for (const ClassCase& c : kClasses) {
        const Limits range = pt100.toleranceRange(c.cls, c.element);
        // The limits are whole degrees, which a double holds exactly, so they are compared without
        // a margin; the tolerances below are computed and may round.
        EXPECT_EQ(range.low, c.range.low) << c.cls;
        EXPECT_EQ(range.high, c.range.high) << c.cls;
        EXPECT_NEAR(pt100.tolerance(c.range.low, c.cls, Unit::Celsius, c.element), c.atLow, 1e-12)
            << c.cls;
        EXPECT_NEAR(pt100.tolerance(c.range.high, c.cls, Unit::Celsius, c.element), c.atHigh, 1e-12)
            << c.cls;
        // The ends belong to the range, so 0.01 °C beyond them is the first value tried that must
        // fail. The sensor itself reaches −200…850 °C, which leaves the class as the cause of the
        // refusal.
        EXPECT_THROW(pt100.tolerance(c.range.low - 0.01, c.cls, Unit::Celsius, c.element),
                     OutOfRange);
        EXPECT_THROW(pt100.tolerance(c.range.high + 0.01, c.cls, Unit::Celsius, c.element),
                     OutOfRange);
    }
}

TEST(Element, wire_wound_is_what_the_tolerance_functions_take_unless_told) {
    const Sensor pt100 = named("Pt100");
    // 400 °C is above film class A's 300 °C, and −100 °C below film class B's −50 °C, so a default
    // of film would throw here instead of passing unnoticed.
    EXPECT_EQ(pt100.tolerance(400, "A"),
              pt100.tolerance(400, "A", Unit::Celsius, Element::WireWound));
    EXPECT_EQ(pt100.signalTolerance(-100, "B"),
              pt100.signalTolerance(-100, "B", Unit::Celsius, Element::WireWound));
    EXPECT_NEAR(pt100.signalTolerance(100, "A", Unit::Celsius, Element::Film),
                pt100.signalTolerance(100, "A"), 1e-15)
        << "within both ranges the classes agree";
    EXPECT_EQ(pt100.toleranceClasses(Element::Film), pt100.toleranceClasses());
}

TEST(Element, the_platinum_types_alone_have_a_choice_of_construction) {
    // The order counts as well as the content, because the vectors are compared element by
    // element.
    EXPECT_EQ(named("Pt1000").elements(),
              (std::vector<Element>{Element::WireWound, Element::Film}));
    for (const char* name : {"K", "B", "Cu50", "BA1", "G53"})
        EXPECT_TRUE(named(name).elements().empty()) << name;
    EXPECT_EQ(elementName(Element::WireWound), "wire-wound");
    EXPECT_EQ(elementName(Element::Film), "film");
}

TEST(Element, a_film_refusal_says_film_and_a_wire_wound_one_reads_as_it_always_did) {
    const Sensor pt100 = named("Pt100");
    // 400 °C lies inside wire-wound class A's −100…450 °C, so the construction alone decides this
    // refusal.
    EXPECT_EQ(thrown<OutOfRange>([&] { pt100.tolerance(400, "A", Unit::Celsius, Element::Film); }),
              "film class A of Pt100 covers −30…300 °C, not 400 °C");
    EXPECT_EQ(thrown<OutOfRange>([&] { pt100.tolerance(500, "A"); }),
              "class A of Pt100 covers −100…450 °C, not 500 °C");
    // An unknown class is an invalid argument, not an OutOfRange: no temperature is involved yet.
    EXPECT_EQ(thrown<std::invalid_argument>([&] { pt100.toleranceRange("D", Element::Film); }),
              "Pt100 has no film tolerance class 'D'; its film classes are AA, A, B, C");
    EXPECT_EQ(thrown<std::invalid_argument>(
                  [] { named("K").tolerance(500, "1", Unit::Celsius, Element::Film); }),
              "K has no film tolerance class");
}

}  // namespace
}  // namespace kelvora
