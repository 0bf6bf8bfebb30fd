// SPDX-License-Identifier: MIT
// The conversion without fields against the panels on their in-memory fields: over a million
// random values and every range end, both give the same text and the same messages.
#include "model/direct_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "rtd/rtd_formula.h"
#include "rtd/rtd_types.h"
#include "tests/model/field_conversion.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora {
namespace {

constexpr int kRandomValues = 1'000'000;

std::string shortest(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::string withDecimals(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// The ends a panel checks for one route: its limits, and for resistance input also the
// resistances at the ends of the temperature range, where the refinement meets the range.
std::vector<double> rangeEnds(const PanelConversion& c) {
    using enum ConversionRoute;
    if (isThermocoupleRoute(c.route)) {
        const auto& type = thermocouple::kThermocoupleTypes[std::size_t(c.typeIndex)];
        const Limits limits = c.route == TemperatureToEmf ? type.temperature : type.emf;
        return {limits.low, limits.high};
    }
    const rtd::RtdType& type = rtd::kRtdTypes[std::size_t(c.typeIndex)];
    const Limits range = type.group->temperature;
    if (c.route == TemperatureToResistance) return {range.low, range.high};
    const rtd::RtdCoefficients standard = rtd::standardCoefficients(type);
    return {type.exportResistance.low, type.exportResistance.high,
            rtd::resistanceAt(standard, range.low), rtd::resistanceAt(standard, range.high)};
}

// Each end as the panels' formats and the exact double show it, and the doubles beside it.
std::vector<std::string> endTexts(const PanelConversion& c) {
    std::vector<std::string> texts;
    for (double end : rangeEnds(c)) {
        for (double v : {end, std::nextafter(end, -INFINITY), std::nextafter(end, INFINITY)})
            texts.push_back(shortest(v));
        for (int decimals : {0, 1, 2, 3, 4})
            for (double offset : {-1.0, 0.0, 1.0})
                texts.push_back(withDecimals(end + offset * std::pow(10.0, -decimals), decimals));
    }
    return texts;
}

// Texts a field reads in part, or as 0, or beyond the double range.
const std::vector<std::string> kOddTexts = {
    "",     " ",      "abc", "-",  "1,5", "1e999", "-1e999", "inf", "nan", "0x10", "+5",
    " 12 ", "1e-320", "0",   "-0", "0.",  "0.2",   ".2",     "1E3", "1e",  "--1",  "１００"};

// Values inside and beyond the checked range, with as many decimals as people type or as a
// double has.
std::vector<std::string> randomTexts(const PanelConversion& c, int count, std::mt19937_64& random) {
    const std::vector<double> ends = rangeEnds(c);
    const double low = ends[0], high = ends[1], span = high - low;
    std::uniform_real_distribution<double> value(low - span / 10, high + span / 10);
    std::uniform_int_distribution<int> decimals(-1, 6);
    std::vector<std::string> texts;
    texts.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const double v = value(random);
        const int d = decimals(random);
        texts.push_back(d < 0 ? shortest(v) : withDecimals(v, d));
    }
    return texts;
}

std::vector<PanelConversion> everyConversion() {
    using enum ConversionRoute;
    std::vector<PanelConversion> all;
    for (int i = 0; i < int(thermocouple::kThermocoupleTypes.size()); ++i)
        for (ConversionRoute route : {TemperatureToEmf, EmfToTemperature})
            all.push_back({route, i});
    for (int i = 0; i < int(rtd::kRtdTypes.size()); ++i)
        for (ConversionRoute route : {TemperatureToResistance, ResistanceToTemperature})
            all.push_back({route, i});
    return all;
}

std::string nameOf(const PanelConversion& c) {
    const std::string type =
        isThermocoupleRoute(c.route)
            ? std::string(thermocouple::kThermocoupleTypes[std::size_t(c.typeIndex)].letter)
            : std::string(rtd::kRtdTypes[std::size_t(c.typeIndex)].caption);
    return type + (startsFromTemperature(c.route) ? " from temperature" : " from its signal");
}

TEST(DirectConversion, gives_the_panels_texts_and_messages_for_every_value) {
    std::mt19937_64 random(20261222);
    const std::vector<PanelConversion> conversions = everyConversion();
    const int perConversion = kRandomValues / int(conversions.size()) + 1;
    std::size_t compared = 0;
    for (const PanelConversion& c : conversions) {
        HeadlessConverter converter;
        FieldConversion fields(converter, c);
        converter.messages.forget();
        ui::RecordingMessageBox directMessages;
        DirectConversion direct(c, directMessages);

        std::vector<std::string> texts = endTexts(c);
        texts.insert(texts.end(), kOddTexts.begin(), kOddTexts.end());
        const std::vector<std::string> random_ = randomTexts(c, perConversion, random);
        texts.insert(texts.end(), random_.begin(), random_.end());
        for (const std::string& text : texts) {
            const std::string shown = fields.convert(text);
            const DirectConversion::Shown directly = direct.convert(text);
            ASSERT_EQ(directly.text, shown) << nameOf(c) << ": '" << text << "'";
            ASSERT_EQ(directMessages.shown(), converter.messages.shown())
                << nameOf(c) << ": '" << text << "'";
            converter.messages.forget();
            directMessages.forget();
            ++compared;
        }
    }
    EXPECT_GE(compared, std::size_t(kRandomValues));
}

// Cases the command-line tools read the flag for: a conversion, or what the window shows in
// place of one.
TEST(DirectConversion, says_whether_the_text_is_a_conversion) {
    using enum ConversionRoute;
    struct Case {
        const char* type;
        ConversionRoute route;
        const char* text;
        const char* shown;
        bool converted;
    };
    const Case cases[] = {
        {"K", TemperatureToEmf, "100", "4.096", true},
        {"K", TemperatureToEmf, "2000", "", false},
        {"B", EmfToTemperature, "0.2", "", false},
        {"Pt100", TemperatureToResistance, "100", "138.506", true},
        {"Pt100", TemperatureToResistance, "900", "0.000", false},
        {"Pt100", ResistanceToTemperature, "138.5055", "100.00", true},
        {"Pt100", ResistanceToTemperature, "800", "", false},
        {"Pt100", ResistanceToTemperature, "-1", "", false},
        {"Cu100", ResistanceToTemperature, "165", "150", false},
    };
    for (const Case& c : cases) {
        ui::RecordingMessageBox messages;
        const auto conversion = panelConversionFor(c.type, startsFromTemperature(c.route));
        ASSERT_TRUE(conversion);
        DirectConversion direct(*conversion, messages);
        const DirectConversion::Shown shown = direct.convert(c.text);
        EXPECT_EQ(shown.text, c.shown) << c.type << " " << c.text;
        EXPECT_EQ(shown.converted, c.converted) << c.type << " " << c.text;
    }
}

}  // namespace
}  // namespace kelvora
