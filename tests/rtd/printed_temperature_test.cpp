// SPDX-License-Identifier: MIT
// The panel prints a platinum type's temperature through Newton's steps below R0 and the
// quadratic's root by reciprocals above it, and through its own steps (Ferrari's pow calls,
// the divisions and the refinement) only near a printed step. The two part only within a nanodegree
// of a step, so a random sample cannot show that they print alike: these tests go to every step of
// every platinum type and compare the doubles on either side of it, and hold the premises of the
// proven bound.
#include "rtd/printed_temperature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "common/fixed_format.h"
#include "rtd/quick_temperature.h"
#include "rtd/rtd_calculator.h"
#include "rtd/rtd_conversion.h"
#include "rtd/temperature_search.h"
#include "tests/support/bisection.h"
#include "ui/memory/memory_controls.h"

namespace kelvora::rtd {
namespace {

std::string shortest(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

bool isPlatinum(int index) {
    return kRtdTypes[std::size_t(index)].group->form == FormulaForm::Platinum;
}

std::vector<int> platinumTypes() {
    std::vector<int> indices;
    for (int i = 0; i < int(kRtdTypes.size()); ++i)
        if (isPlatinum(i)) indices.push_back(i);
    return indices;
}

std::string nameOf(const testing::TestParamInfo<int>& info) {
    return std::string(kRtdTypes[std::size_t(info.param)].caption);
}

// One type selected, its texts by the panel's conversion and by the window's own steps.
class Panel {
public:
    explicit Panel(int index) {
        m_selection.select(index);
        m_Option1.select(index);
    }

    // temperatureText, the quick path included.
    std::string printed(double R) {
        return temperatureText(m_calculator, m_selection, R, m_messages).text;
    }

    // The window's steps alone: the closed form, the refinement against GetR, the format.
    std::string stepsText(double R) {
        const double start = m_calculator.GetTr(R);
        const FoundTemperature found =
            findTemperature(R, start, m_selection.group()->temperature,
                            [this](double t) { return m_calculator.GetR(t); });
        EXPECT_EQ(found.kind, FoundTemperature::Kind::Temperature) << shortest(R);
        return formatTemperature(found.t);
    }

    const RtdSelection& selection() const { return m_selection; }
    std::string_view caption() const {
        return kRtdTypes[std::size_t(m_selection.RtdTypeIndex)].caption;
    }
    const ui::RecordingMessageBox& messages() const { return m_messages; }

private:
    RtdSelection m_selection;
    ui::MemoryOptionGroup m_Option1{rtdCaptions()};
    ui::RecordingMessageBox m_messages;
    RtdCalculator m_calculator{m_selection, m_Option1, m_messages};
};

using test::lastBefore;

// One printed step crossed between resistances a < b: the doubles beside the quick value's
// crossing and beside the steps' own crossing, where their text changes, both paths printing
// each.
void compareAtStep(Panel& panel, double a, double b, double step) {
    const RtdCoefficients c = panel.selection().coefficients();
    const double quickCrossing =
        lastBefore(a, b, [&](double R) { return quickTemperature(c, R) >= step; });
    std::vector<double> values{quickCrossing, std::nextafter(quickCrossing, b)};

    const std::string before = panel.stepsText(a);
    const auto after = [&](double R) { return panel.stepsText(R) != before; };
    for (double reach = 1e-13 * quickCrossing; reach < b - a; reach *= 16) {
        const double low = std::max(a, quickCrossing - reach);
        const double high = std::min(b, quickCrossing + reach);
        if (after(low) || !after(high)) continue;
        const double stepsCrossing = lastBefore(low, high, after);
        values.push_back(stepsCrossing);
        values.push_back(std::nextafter(stepsCrossing, b));
        break;
    }
    ASSERT_EQ(values.size(), 4u) << "no crossing of the steps found near "
                                 << shortest(quickCrossing);
    for (const double R : values)
        ASSERT_EQ(panel.printed(R), panel.stepsText(R)) << panel.caption() << " at " << shortest(R);
}

class PrintedTemperatureTest : public testing::TestWithParam<int> {};

// Every step of the range, found on a grid of quickTemperature on either side of R0 and
// narrowed by halving; it rises with R.
TEST_P(PrintedTemperatureTest, prints_alike_on_both_sides_of_every_printed_step) {
    const int index = GetParam();
    Panel panel(index);
    const RtdCoefficients c = panel.selection().coefficients();
    const Limits range = panel.selection().group()->temperature;
    const double unit = 0.01;
    constexpr int kGrid = 400'000;
    std::size_t steps = 0;
    const double pieces[][2] = {{resistanceAt(c, range.low), c.R0},
                                {std::nextafter(c.R0, INFINITY), resistanceAt(c, range.high)}};
    for (const auto& [low, high] : pieces) {
        for (int i = 0; i < kGrid; ++i) {
            const double a = low + (high - low) * i / kGrid;
            const double b = i + 1 == kGrid ? high : low + (high - low) * (i + 1) / kGrid;
            const double ya = quickTemperature(c, a) / unit, yb = quickTemperature(c, b) / unit;
            for (double k = std::floor(ya - 0.5); k + 0.5 < yb; ++k) {
                if (k + 0.5 <= ya) continue;
                compareAtStep(panel, a, b, (k + 0.5) * unit);
                if (testing::Test::HasFatalFailure()) return;
                ++steps;
            }
        }
    }
    EXPECT_GE(double(steps), (range.high - range.low) / unit - 2);
    EXPECT_TRUE(panel.messages().shown().empty());
}

// Random resistances over and beyond the range, at as many decimals as a double has: where
// the quick path prints, the window's steps print the same.
TEST_P(PrintedTemperatureTest, prints_what_the_steps_print_for_random_resistances) {
    Panel panel(GetParam());
    const RtdType& type = kRtdTypes[std::size_t(GetParam())];
    std::mt19937_64 random(20261226);
    std::uniform_real_distribution<double> resistance(type.exportResistance.low * 0.9,
                                                      type.exportResistance.high * 1.1);
    int quick = 0;
    constexpr int kValues = 200'000;
    for (int i = 0; i < kValues; ++i) {
        const double R = resistance(random);
        if (const std::optional<double> t = temperatureToPrint(panel.selection(), R)) {
            ++quick;
            ASSERT_EQ(formatTemperature(*t), panel.stepsText(R))
                << type.caption << " at " << shortest(R);
        }
    }
    EXPECT_GT(quick, kValues * 3 / 4) << "the quick path takes nearly every value in the range";
}

INSTANTIATE_TEST_SUITE_P(EveryPlatinumType, PrintedTemperatureTest,
                         testing::ValuesIn(platinumTypes()), nameOf);

// The bound is small enough that the steps decide a few values in ten million, and it is
// none for copper, whose closed form is only a start for the refinement.
TEST(QuickTemperatureError, is_a_nanodegree_for_platinum_and_none_for_copper) {
    for (int i = 0; i < int(kRtdTypes.size()); ++i) {
        const double error = quickTemperatureErrorOf(i);
        if (isPlatinum(i)) {
            EXPECT_GT(error, 1e-12) << kRtdTypes[std::size_t(i)].caption;
            EXPECT_LT(error, 1e-8) << kRtdTypes[std::size_t(i)].caption;
        } else {
            EXPECT_EQ(error, INFINITY) << kRtdTypes[std::size_t(i)].caption;
        }
    }
}

// The bound's premise: each of Ferrari's values moves one way from the range's low end to R0,
// so that its magnitudes there are those at the ends.
TEST(QuickTemperatureError, rests_on_ferraris_values_being_monotonic_over_the_range) {
    using S = FerrariSteps;
    const double S::*fields[] = {&S::b,     &S::c,  &S::d,  &S::P,  &S::Q,  &S::D,
                                 &S::rootD, &S::u1, &S::u2, &S::r1, &S::r2, &S::y,
                                 &S::s1,    &S::e,  &S::s2, &S::f,  &S::s3, &S::t};
    for (const int index : platinumTypes()) {
        const RtdType& type = kRtdTypes[std::size_t(index)];
        const RtdCoefficients c = standardCoefficients(type);
        const double low = resistanceAt(c, type.group->temperature.low);
        constexpr int kGrid = 20'000;
        std::vector<S> steps;
        for (int i = 0; i <= kGrid; ++i)
            steps.push_back(ferrariSteps(c, low + (c.R0 - low) * i / kGrid));
        for (std::size_t f = 0; f < std::size(fields); ++f) {
            const double S::*field = fields[f];
            const bool rising = steps.back().*field >= steps.front().*field;
            for (std::size_t i = 1; i < steps.size(); ++i) {
                const double change = steps[i].*field - steps[i - 1].*field;
                // A constant (b, c) moves not at all; others by more than their rounding.
                ASSERT_TRUE(rising ? change >= -1e-12 * std::fabs(steps[i].*field)
                                   : change <= 1e-12 * std::fabs(steps[i].*field))
                    << type.caption << ", value " << f << " at step " << i;
            }
        }
    }
}

// Both values against the root found in long double over the range: each lies within half
// the bound (the bound adds the two), and the closed form's resistance lies far within the
// refinement's tolerance (1e-4 Ω), so the refinement takes it as it is.
TEST(QuickTemperatureError, holds_both_values_near_the_root) {
    for (const int index : platinumTypes()) {
        const RtdType& type = kRtdTypes[std::size_t(index)];
        const RtdCoefficients c = standardCoefficients(type);
        const long double A = c.A, B = c.B, C = c.C, R0 = c.R0;
        const double error = quickTemperatureErrorOf(index);
        const Limits range = type.group->temperature;
        const double low = resistanceAt(c, range.low), high = resistanceAt(c, range.high);
        constexpr int kValues = 40'000;
        for (int i = 0; i <= kValues; ++i) {
            const double R = low + (high - low) * i / kValues;
            long double t = quickTemperature(c, R);
            for (int step = 0; step < 3; ++step) {
                const long double below = t < 0 ? C * (t - 100) * t * t * t : 0;
                const long double belowSlope = t < 0 ? C * (4 * t - 300) * t * t : 0;
                t -= (R0 * (1 + A * t + B * t * t + below) - R) /
                     (R0 * (A + 2 * B * t + belowSlope));
            }
            const double closed = closedFormTemperature(c, R);
            EXPECT_LE(std::fabs(closed - t), error / 2) << type.caption << " at " << shortest(R);
            EXPECT_LE(std::fabs(quickTemperature(c, R) - t), error / 2) << type.caption;
            EXPECT_LT(std::fabs(resistanceAt(c, closed) - R), 1e-8) << type.caption;
        }
    }
}

}  // namespace
}  // namespace kelvora::rtd
