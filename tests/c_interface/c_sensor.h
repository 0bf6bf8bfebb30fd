// SPDX-License-Identifier: MIT
#pragma once
// What the C interface's tests share: handles that free themselves, and the value an output
// holds before a call, to see that a refusal leaves it.
#include <gtest/gtest.h>
#include <kelvora/kelvora_c.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace kelvora::c_interface {

struct Free {
    void operator()(kelvora_sensor* sensor) const { kelvora_sensor_free(sensor); }
};
using Handle = std::unique_ptr<kelvora_sensor, Free>;

inline Handle found(const char* name) {
    kelvora_sensor* sensor = nullptr;
    EXPECT_EQ(kelvora_sensor_find(name, &sensor), KELVORA_OK) << kelvora_last_error();
    return Handle(sensor);
}

// Sensors that tests only read, made once for the whole program.
inline const kelvora_sensor* k() {
    static const Handle sensor = found("K");
    return sensor.get();
}
inline const kelvora_sensor* b() {
    static const Handle sensor = found("B");
    return sensor.get();
}
inline const kelvora_sensor* pt100() {
    static const Handle sensor = found("Pt100");
    return sensor.get();
}

// Not a value any call gives.
inline constexpr double kUntouched = -12345.678;

// The same double, NaN for NaN.
inline bool sameBits(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace kelvora::c_interface
