// SPDX-License-Identifier: MIT
#pragma once
// What the library's tests share: a type by its name, the families as Sensor::all() lists them,
// and what a call refuses with.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rtd/rtd_types.h"

namespace kelvora {

inline Sensor named(std::string_view name) { return *Sensor::find(name); }

// The sensors of Sensor::all() that `keep` keeps, in its order.
template <class Keep>
std::vector<Sensor> allWhere(Keep keep) {
    std::vector<Sensor> sensors;
    for (const Sensor& s : Sensor::all())
        if (keep(s)) sensors.push_back(s);
    return sensors;
}
// Where a test's expectation is the family's own: the sensors with a reference junction, and
// those without one.
inline std::vector<Sensor> thermocouples() {
    return allWhere([](const Sensor& s) { return s.hasJunction(); });
}
inline std::vector<Sensor> resistanceThermometers() {
    return allWhere([](const Sensor& s) { return !s.hasJunction(); });
}
// The resistance thermometers of the window's option buttons, which its panel converts too.
inline std::vector<Sensor> windowResistanceThermometers() {
    return allWhere([](const Sensor& s) { return rtd::findRtdType(s.name()) >= 0; });
}

inline constexpr Options kExact{.inverse = Inverse::Exact};

// The readings of Pt100 and Cu50: R 5 mK beyond each end of the range (−200.005 and
// 850.005 °C; −50.005 and 150.005 °C), as the formulas give them in doubles.
inline constexpr Limits kPt100Readings{18.51784564075713, 390.48258827355625};
inline constexpr Limits kCu50Readings{39.240719254342352, 82.136028958255153};

// What `f` throws as `E`, or nothing when it throws nothing.
template <class E, class F>
std::optional<E> refusal(F f) {
    try {
        f();
    } catch (const E& e) {
        return e;
    }
    return std::nullopt;
}

// The message of what `f` throws as `E`, or "" when it throws nothing.
template <class E, class F>
std::string thrown(F f) {
    const std::optional<E> e = refusal<E>(f);
    return e ? e->what() : "";
}

}  // namespace kelvora
