// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>

#include <array>
#include <string_view>

#include "common/phrase.h"
#include "thermocouple/coefficients/type_b.h"
#include "thermocouple/coefficients/type_e.h"
#include "thermocouple/coefficients/type_j.h"
#include "thermocouple/coefficients/type_k.h"
#include "thermocouple/coefficients/type_n.h"
#include "thermocouple/coefficients/type_r.h"
#include "thermocouple/coefficients/type_s.h"
#include "thermocouple/coefficients/type_t.h"
#include "thermocouple/thermocouple_engine.h"

namespace kelvora::thermocouple {

// Texts of the panel.
inline constexpr Phrase kGraduationTitle = KELVORA_TR("thermocouple", "{type}型分度");  // Label8
inline constexpr Phrase kOutOfRangeMessage = KELVORA_TR("thermocouple", "超出规定使用范围！");
inline constexpr Phrase kTemperatureWarningTitle = KELVORA_TR("thermocouple", "你够狠：)");
inline constexpr Phrase kNoFormerName{"thermocouple", ""};  // nothing to translate

// The forward evaluator a type's E(t) goes through.
using Evaluator = double (ThermocoupleEngine::*)(double) const;

// One thermocouple type: what the panel shows and checks, and the coefficients it converts
// with. The captions are display text; the limits are what the panel and the export enforce
// (type B from 0 °C though its caption reads 250, N from -270 °C though it reads -200). Each
// limit is the outer end of the loader's ranges. A new type is a coefficient file and a row.
struct ThermocoupleType {
    std::string_view letter;
    Phrase materials;                  // Label5
    Phrase formerName;                 // Label6
    std::string_view temperatureText;  // Label9
    std::string_view emfText;          // Label10
    Limits temperature;                // °C
    Limits emf;                        // mV
    Phrase emfWarningTitle;
    const TypeTable* coefficients;
    Evaluator emfAt;  // GetEK for type K's exponential term, GetE for the others
};

// In the order of the type list Combo1.
// clang-format off
inline constexpr std::array<ThermocoupleType, 8> kThermocoupleTypes{{
    {"S", KELVORA_TR("thermocouple", "铂铑10-铂"), KELVORA_TR("thermocouple", "旧称：LB-3"), "-50～1768.1℃", "-0.235～18.693mV", {-50, 1768.1}, {-0.235, 18.693}, kTemperatureWarningTitle, &type_s::kTable, &ThermocoupleEngine::GetE},
    {"R", KELVORA_TR("thermocouple", "铂铑13-铂"), kNoFormerName, "-50～1768.1℃", "-0.226～21.103mV", {-50, 1768.1}, {-0.226, 21.103}, kTemperatureWarningTitle, &type_r::kTable, &ThermocoupleEngine::GetE},
    {"B", KELVORA_TR("thermocouple", "铂铑30-铂铑6"), KELVORA_TR("thermocouple", "旧称：LL-2"), "250～1820℃", "0.291～13.820mV", {0, 1820}, {0.29, 13.82}, KELVORA_TR("thermocouple", "B型逆向最低-250℃)"), &type_b::kTable, &ThermocoupleEngine::GetE},
    {"K", KELVORA_TR("thermocouple", "镍铬-镍硅"), KELVORA_TR("thermocouple", "旧称：EU-2"), "-270～1372℃", "-5.891～54.886mV", {-270, 1372}, {-5.891, 54.886}, kTemperatureWarningTitle, &type_k::kTable, &ThermocoupleEngine::GetEK},
    {"N", KELVORA_TR("thermocouple", "镍铬硅-镍硅"), kNoFormerName, "-200～1300℃", "-3.990～47.513mV", {-270, 1300}, {-3.99, 47.513}, kTemperatureWarningTitle, &type_n::kTable, &ThermocoupleEngine::GetE},
    {"E", KELVORA_TR("thermocouple", "镍铬-铜镍"), kNoFormerName, "-270～1000℃", "-8.825～76.373mV", {-270, 1000}, {-8.825, 76.373}, KELVORA_TR("thermocouple", "E型逆向最低-200℃"), &type_e::kTable, &ThermocoupleEngine::GetE},
    {"J", KELVORA_TR("thermocouple", "铁-铜镍"), kNoFormerName, "-210～1200℃", "-8.095～69.553mV", {-210, 1200}, {-8.095, 69.553}, kTemperatureWarningTitle, &type_j::kTable, &ThermocoupleEngine::GetE},
    {"T", KELVORA_TR("thermocouple", "铜-铜镍"), KELVORA_TR("thermocouple", "旧称：CK"), "-270～400℃", "-5.603～20.872mV", {-270, 400}, {-5.603, 20.872}, kTemperatureWarningTitle, &type_t::kTable, &ThermocoupleEngine::GetE},
}};
// clang-format on

// The limits are the outer ends of the coefficient ranges, compared as the loaders do, in
// single precision.
constexpr bool limitsMatchCoefficients(const ThermocoupleType& type) {
    const OuterEnds forward = outerEnds(type.coefficients->forward);
    const OuterEnds inverse = outerEnds(type.coefficients->inverse);
    return forward.low == float(type.temperature.low) &&
           forward.high == float(type.temperature.high) && inverse.low == float(type.emf.low) &&
           inverse.high == float(type.emf.high);
}
static_assert([] {
    for (const ThermocoupleType& type : kThermocoupleTypes)
        if (!limitsMatchCoefficients(type)) return false;
    return true;
}());

// Type B's inverse starts at 0.29 mV: the readings 0 and 0.2 are ignored without a warning.
constexpr bool isIgnoredReading(const ThermocoupleType& type, double e) {
    return type.letter == "B" && (e == 0.0 || e == 0.2);
}

// The row of a type letter, nullptr for any other text.
constexpr const ThermocoupleType* findThermocoupleType(std::string_view letter) {
    for (const auto& type : kThermocoupleTypes)
        if (type.letter == letter) return &type;
    return nullptr;
}

// The list index of a type letter, -1 for any other text.
constexpr int findThermocoupleIndex(std::string_view letter) {
    for (int i = 0; i < int(kThermocoupleTypes.size()); ++i)
        if (kThermocoupleTypes[i].letter == letter) return i;
    return -1;
}

}  // namespace kelvora::thermocouple
