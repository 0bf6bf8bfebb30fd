// SPDX-License-Identifier: MIT
#include "app/cli/refusal_words.h"

#include <string_view>

#include "app/cli/language.h"
#include "common/fill_text.h"
#include "common/number_text.h"

namespace kelvora::cli {
namespace {

// The library's English needs no translation, so these are no catalogue's entries.
constexpr std::string_view kTemperatureOutside = "温度 {value} 超出 {sensor} 的范围 {range}";
constexpr std::string_view kJunctionOutside = "参考端温度 {value} 超出 {sensor} 的范围 {range}";
constexpr std::string_view kReadingOutside = "{signal} {value} 超出 {sensor} 可换算的读数 {range}";
constexpr std::string_view kReadingNotAbove =
    "{signal} {value} 超出 {sensor} 可换算的读数：须高于 {low}，至多 {high}";

constexpr int kEndDigits = 6;       // of a temperature range's ends, as the library prints them
constexpr int kSignalDecimals = 4;  // of a signal range's ends, rounded inwards as it does

// A range's ends in `unit`, as the library's own words print them.
RangeEndTexts endTexts(const OutOfRange& refused) {
    if (refused.quantity() == OutOfRange::Quantity::Signal) {
        const RangeEndTexts ends =
            inwardRangeEnds(refused.range(), kSignalDecimals, TrailingZeros::Dropped);
        return {withMinusSign(ends.low), withMinusSign(ends.high)};
    }
    return {withMinusSign(significantText(refused.range().low, kEndDigits)),
            withMinusSign(significantText(refused.range().high, kEndDigits))};
}

}  // namespace

std::string refusalWords(const OutOfRange& refused, const Sensor& sensor) {
    if (spokenLanguage() == Language::English) return refused.what();
    const bool signal = refused.quantity() == OutOfRange::Quantity::Signal;
    const std::string unit(signal ? sensor.signalUnit() : unitInfo(refused.unit()).csvSymbol);
    const std::string value = withMinusSign(exactText(refused.value())) + " " + unit;
    const RangeEndTexts ends = endTexts(refused);
    const std::string low = ends.low + " " + unit;
    const std::string high = ends.high + " " + unit;
    const std::string range = ends.low + "…" + high;
    const std::string name(sensor.name());
    switch (refused.quantity()) {
        case OutOfRange::Quantity::Temperature:
            return fillText(kTemperatureOutside,
                            {{"value", value}, {"sensor", name}, {"range", range}});
        case OutOfRange::Quantity::Junction:
            return fillText(kJunctionOutside,
                            {{"value", value}, {"sensor", name}, {"range", range}});
        case OutOfRange::Quantity::Signal:
            break;
    }
    const std::string_view words = sensor.signalName();
    const std::string signalName(words == "EMF"          ? "热电势"
                                 : words == "resistance" ? "电阻"
                                                         : words);
    return fillText(refused.lowEndTaken() ? kReadingOutside : kReadingNotAbove,
                    {{"signal", signalName},
                     {"value", value},
                     {"sensor", name},
                     {"range", range},
                     {"low", low},
                     {"high", high}});
}

}  // namespace kelvora::cli
