// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace kelvora::table {

enum class TableKind {
    ResistanceByTemperature,
    TemperatureByResistance,
    EmfByTemperature,
    TemperatureByEmf
};

// One kind of graduation table: its name, file suffix, the two header records and the
// decimals of its first column. The header pieces are joined by a tab; the spaces belong to
// them.
struct KindInfo {
    TableKind kind;
    std::string_view name;    // "R(t)", as the command-line tool takes it
    std::string_view suffix;  // of the file name, before its extension
    std::string_view header1;
    std::string_view header2;
    int firstColumnDecimals;
    bool thermocouple;
    bool byTemperature;       // the first column is the temperature
    std::string_view signal;  // the signal column of a CSV table: "R/Ω", "E/mV"
};

// clang-format off
inline constexpr std::array<KindInfo, 4> kKinds{{
    {TableKind::ResistanceByTemperature, "R(t)", "R(t)", " 温度\t 阻值", " (℃) \t (Ω)", 2, false, true, "R/Ω"},
    {TableKind::TemperatureByResistance, "t(R)", "t(R)", " 阻值\t 温度", " (Ω) \t (℃)", 3, false, false, "R/Ω"},
    {TableKind::EmfByTemperature, "E(t)", "E(t)", " 温度\t 电势值  (参考温度0℃)", " (℃) \t (mV)", 2, true, true, "E/mV"},
    {TableKind::TemperatureByEmf, "t(E)", "t(E)", " 电势值\t 温度  (参考温度0℃)", " (mV) \t (℃)", 3, true, false, "E/mV"},
}};
// clang-format on

constexpr const KindInfo& kindInfo(TableKind kind) {
    for (const auto& info : kKinds)
        if (info.kind == kind) return info;
    return kKinds[0];
}

// Name prefixes: the type's caption or letter followed by these.
inline constexpr std::string_view kRtdPrefixSuffix = "热电阻分度表";
inline constexpr std::string_view kThermocouplePrefixSuffix = "型热电偶分度表";

}  // namespace kelvora::table
