// SPDX-License-Identifier: MIT
// The library's standard conversions, formatted as the panels format them, show what the
// panels show: on every degree of each range (the grid of NIST's printed tables), on the EMF
// and resistance shown there, and on random values.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>

#include <cstdio>
#include <random>
#include <string>

#include "common/field_value.h"
#include "common/fixed_format.h"
#include "model/headless_converter.h"
#include "rtd/rtd_types.h"
#include "tests/sensor/sensors.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora {
namespace {

std::string exactText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

// Types `value` into `input` after emptying both fields, so that every value converts, and
// returns what `output` then shows.
std::string typeInto(ui::MemoryTextField& input, ui::MemoryTextField& output,
                     const std::string& value) {
    input.click();
    input.setText("");
    output.setText("");
    input.setText(value);
    return output.text();
}

class PanelAgreement : public testing::Test {
protected:
    HeadlessConverter converter;
    HeadlessControls& c = converter.controls;
    std::mt19937_64 random{20261222};
    int compared = 0;

    void thermocoupleAgrees(const Sensor& tc, double t) {
        const std::string shownEmf = typeInto(c.Text3, c.Text4, exactText(t));
        ASSERT_EQ(formatSignal(tc.signal(t)), shownEmf) << tc.name() << " at " << exactText(t);
        ++compared;
        if (!tc.signalRange().contains(fieldValue(shownEmf))) return;
        for (const std::string& e : {shownEmf, exactText(tc.signal(t))}) {
            const std::string shownTemperature = typeInto(c.Text4, c.Text3, e);
            if (shownTemperature.empty()) continue;  // type B's ignored readings
            ASSERT_EQ(formatTemperature(tc.temperature(fieldValue(e))), shownTemperature)
                << tc.name() << " at " << e << " mV";
            ++compared;
        }
    }

    void rtdAgrees(const Sensor& rtd, double t) {
        const std::string shownR = typeInto(c.Text1, c.Text2, exactText(t));
        ASSERT_EQ(formatSignal(rtd.signal(t)), shownR) << rtd.name() << " at " << t;
        ++compared;
        for (const std::string& R : {shownR, exactText(rtd.signal(t))}) {
            if (!rtd.signalRange().contains(fieldValue(R))) continue;
            const std::string shownT = typeInto(c.Text2, c.Text1, R);
            // The panel shows a range end or "超限" where its refinement leaves the range.
            if (shownT.find('.') == std::string::npos) continue;
            ASSERT_EQ(formatTemperature(rtd.temperature(fieldValue(R))), shownT)
                << rtd.name() << " at " << R << " Ω";
            ++compared;
        }
    }
};

TEST_F(PanelAgreement, every_thermocouple_on_every_degree_and_on_random_values) {
    for (const Sensor& tc : thermocouples()) {
        c.Combo1.choose(thermocouple::findThermocoupleIndex(tc.name()));
        const Limits range = tc.temperatureRange();
        for (double t = std::ceil(range.low); t <= range.high; t += 1) thermocoupleAgrees(tc, t);
        thermocoupleAgrees(tc, range.high);
        std::uniform_real_distribution<double> anywhere(range.low, range.high);
        for (int i = 0; i < 20000; ++i) thermocoupleAgrees(tc, anywhere(random));
    }
    EXPECT_GT(compared, 200000);
}

TEST_F(PanelAgreement, every_resistance_thermometer_on_every_degree_and_on_random_values) {
    for (const Sensor& rtd : windowResistanceThermometers()) {
        c.Option1.click(rtd::findRtdType(rtd.name()));
        const Limits range = rtd.temperatureRange();
        for (double t = range.low; t <= range.high; t += 1) rtdAgrees(rtd, t);
        std::uniform_real_distribution<double> anywhere(range.low, range.high);
        for (int i = 0; i < 5000; ++i) rtdAgrees(rtd, anywhere(random));
    }
    EXPECT_GT(compared, 100000);
}

}  // namespace
}  // namespace kelvora
