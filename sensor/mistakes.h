// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "common/phrase.h"

namespace kelvora::sensor {

// How a mistake takes the reading, through the sensors' own functions.
enum class Reading {
    AsBelieved,        // the believed sensor, the input's junction
    OtherSensor,       // `other` in its place, the same junction
    Reversed,          // −reading: the leads swapped at a terminal
    JunctionAtZero,    // the reading already referred to 0 °C
    CompensatedTwice,  // reading − E(terminals), the junction at 0 °C: an ice point compensated
    ExtensionWire,     // wire of type `other` from the head (at the cable's temperature) on
    CopperWire,        // plain copper from the head: the junction moves there
    LeadsLeftOn,       // reading − 2 leads: two wires where the input expects three or four
    R0At25,            // reading × R(25 °C)/R(0 °C): the nominal value stated at 25 °C
};

// Which believed sensors a mistake is looked for on.
enum class Believed { Any, WithJunction, WithoutJunction, Named };

struct Mistake {
    Believed applies;
    std::string_view believed;  // Named: the type's name
    Reading reading;
    std::string_view other;  // OtherSensor, ExtensionWire: the type it names
    Phrase explanation;
};

constexpr Mistake forAny(Reading reading, Phrase explanation) {
    return {Believed::Any, "", reading, "", explanation};
}
constexpr Mistake forThermocouples(Reading reading, std::string_view other, Phrase explanation) {
    return {Believed::WithJunction, "", reading, other, explanation};
}
constexpr Mistake forResistances(Reading reading, Phrase explanation) {
    return {Believed::WithoutJunction, "", reading, "", explanation};
}
constexpr Mistake forType(std::string_view believed, Reading reading, std::string_view other,
                          Phrase explanation) {
    return {Believed::Named, believed, reading, other, explanation};
}

// One copper element's mistake, said alike for each copper type.
inline constexpr Phrase kNominalAt25 =
    KELVORA_TR("diagnosis", "标称电阻是 25 ℃ 时的，不是 0 ℃ 时的");

// The mistakes looked for, the likelier first. A new curve or family adds its rows here, say
// forType("Pt100", Reading::OtherSensor, "<its name>", KELVORA_TR("diagnosis", "…")).
// The wrong extension wires are those that lie side by side in a plant: J and K, the two types
// most used, and N, which replaces K on the same terminal strips; plain copper, in place of
// any, is the commonest of all. A wire on a noble-metal input is left out: R and S share their
// compensating wire, and B's is copper.
// clang-format off
inline constexpr auto kMistakes = std::to_array<Mistake>({
    forAny(Reading::AsBelieved, KELVORA_TR("diagnosis", "按认定的传感器换算")),
    forThermocouples(Reading::OtherSensor, "K", KELVORA_TR("diagnosis", "实为 K 型热电偶")),
    forThermocouples(Reading::OtherSensor, "J", KELVORA_TR("diagnosis", "实为 J 型热电偶")),
    forThermocouples(Reading::OtherSensor, "E", KELVORA_TR("diagnosis", "实为 E 型热电偶")),
    forThermocouples(Reading::OtherSensor, "T", KELVORA_TR("diagnosis", "实为 T 型热电偶")),
    forThermocouples(Reading::OtherSensor, "N", KELVORA_TR("diagnosis", "实为 N 型热电偶")),
    forThermocouples(Reading::OtherSensor, "R", KELVORA_TR("diagnosis", "实为 R 型热电偶")),
    forThermocouples(Reading::OtherSensor, "S", KELVORA_TR("diagnosis", "实为 S 型热电偶")),
    forThermocouples(Reading::OtherSensor, "B", KELVORA_TR("diagnosis", "实为 B 型热电偶")),
    forThermocouples(Reading::Reversed, "", KELVORA_TR("diagnosis", "正负极接反")),
    forThermocouples(Reading::JunctionAtZero, "", KELVORA_TR("diagnosis", "冷端实为 0 ℃，不应再作端子温度补偿")),
    forThermocouples(Reading::CompensatedTwice, "", KELVORA_TR("diagnosis", "冷端在冰点，仪表又按端子温度补偿了一次")),
    forType("J", Reading::ExtensionWire, "K", KELVORA_TR("diagnosis", "J 型输入接了 K 型补偿导线")),
    forType("K", Reading::ExtensionWire, "J", KELVORA_TR("diagnosis", "K 型输入接了 J 型补偿导线")),
    forType("K", Reading::ExtensionWire, "N", KELVORA_TR("diagnosis", "K 型输入接了 N 型补偿导线")),
    forType("N", Reading::ExtensionWire, "K", KELVORA_TR("diagnosis", "N 型输入接了 K 型补偿导线")),
    forThermocouples(Reading::CopperWire, "", KELVORA_TR("diagnosis", "补偿导线用了普通铜线，冷端移到接线盒")),
    forType("Pt100", Reading::OtherSensor, "Pt1000", KELVORA_TR("diagnosis", "实为 Pt1000：R0 错了一个数量级")),
    forType("Pt1000", Reading::OtherSensor, "Pt100", KELVORA_TR("diagnosis", "实为 Pt100：R0 错了一个数量级")),
    forType("Pt100", Reading::OtherSensor, "Pt10", KELVORA_TR("diagnosis", "实为 Pt10：R0 错了一个数量级")),
    forType("Pt10", Reading::OtherSensor, "Pt100", KELVORA_TR("diagnosis", "实为 Pt100：R0 错了一个数量级")),
    forType("Pt500", Reading::OtherSensor, "Pt1000", KELVORA_TR("diagnosis", "实为 Pt1000：Pt500 与 Pt1000 混用")),
    forType("Pt1000", Reading::OtherSensor, "Pt500", KELVORA_TR("diagnosis", "实为 Pt500：Pt500 与 Pt1000 混用")),
    forType("Pt100", Reading::OtherSensor, "BA2", KELVORA_TR("diagnosis", "实为 BA2：α 0.00391 的铂电阻")),
    forType("BA2", Reading::OtherSensor, "Pt100", KELVORA_TR("diagnosis", "实为 Pt100：α 0.00385 的铂电阻")),
    forType("BA1", Reading::OtherSensor, "BA2", KELVORA_TR("diagnosis", "实为 BA2：R0 为 100 Ω，不是 46 Ω")),
    forType("BA2", Reading::OtherSensor, "BA1", KELVORA_TR("diagnosis", "实为 BA1：R0 为 46 Ω，不是 100 Ω")),
    forType("Cu10", Reading::OtherSensor, "Cu100", KELVORA_TR("diagnosis", "实为 Cu100：R0 错了一个数量级")),
    forType("Cu100", Reading::OtherSensor, "Cu10", KELVORA_TR("diagnosis", "实为 Cu10：R0 错了一个数量级")),
    forType("Cu50", Reading::OtherSensor, "G53", KELVORA_TR("diagnosis", "实为 G53：R0 为 53 Ω，不是 50 Ω")),
    forType("G53", Reading::OtherSensor, "Cu50", KELVORA_TR("diagnosis", "实为 Cu50：R0 为 50 Ω，不是 53 Ω")),
    forType("Pt100", Reading::OtherSensor, "Pt100-3926", KELVORA_TR("diagnosis", "实为 Pt100-3926：α 0.003926 的铂电阻")),
    forType("Pt100", Reading::OtherSensor, "Pt100-3911", KELVORA_TR("diagnosis", "实为 Pt100-3911：α 0.003911 的铂电阻")),
    forType("Pt100-3926", Reading::OtherSensor, "Pt100", KELVORA_TR("diagnosis", "实为 Pt100：α 0.00385 的铂电阻")),
    forType("Pt100-3911", Reading::OtherSensor, "Pt100", KELVORA_TR("diagnosis", "实为 Pt100：α 0.00385 的铂电阻")),
    forType("Pt1000", Reading::OtherSensor, "Pt1000-3926", KELVORA_TR("diagnosis", "实为 Pt1000-3926：α 0.003926 的铂电阻")),
    forType("Pt1000", Reading::OtherSensor, "Pt1000-3911", KELVORA_TR("diagnosis", "实为 Pt1000-3911：α 0.003911 的铂电阻")),
    forType("Pt1000-3926", Reading::OtherSensor, "Pt1000", KELVORA_TR("diagnosis", "实为 Pt1000：α 0.00385 的铂电阻")),
    forType("Pt1000-3911", Reading::OtherSensor, "Pt1000", KELVORA_TR("diagnosis", "实为 Pt1000：α 0.00385 的铂电阻")),
    forType("BA2", Reading::OtherSensor, "Pt100-3911", KELVORA_TR("diagnosis", "实为 Pt100-3911：α 0.003911 的铂电阻")),
    forType("Pt100", Reading::OtherSensor, "Ni100-6180", KELVORA_TR("diagnosis", "实为镍电阻 Ni100-6180")),
    forType("Ni100-6180", Reading::OtherSensor, "Pt100", KELVORA_TR("diagnosis", "实为铂电阻 Pt100")),
    forType("Pt1000", Reading::OtherSensor, "Ni1000-6180", KELVORA_TR("diagnosis", "实为镍电阻 Ni1000-6180")),
    forType("Ni1000-6180", Reading::OtherSensor, "Pt1000", KELVORA_TR("diagnosis", "实为铂电阻 Pt1000")),
    forResistances(Reading::LeadsLeftOn, KELVORA_TR("diagnosis", "两线制接法：两根导线的电阻未扣除")),
    forType("Cu10", Reading::R0At25, "", kNominalAt25),
    forType("Cu50", Reading::R0At25, "", kNominalAt25),
    forType("Cu100", Reading::R0At25, "", kNominalAt25),
    forType("G53", Reading::R0At25, "", kNominalAt25),
});
// clang-format on

}  // namespace kelvora::sensor
