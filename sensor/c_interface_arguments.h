// SPDX-License-Identifier: MIT
#pragma once

// A C caller's arguments as the C++ library takes them, or a Refusal (KELVORA_INVALID_ARGUMENT)
// naming the parameter: pointers, counts and enumerations are what C cannot check for us.
#include <kelvora/kelvora_c.h>
#include <kelvora/sensor.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "sensor/c_interface_handle.h"

namespace kelvora::c_interface {

const kelvora_sensor& handleOf(const kelvora_sensor* sensor);
const Sensor& sensorOf(const kelvora_sensor* sensor);

[[noreturn]] void refuseNull(std::string_view parameter);

// A pointer the call cannot do without; an output is written only once every value is there.
template <class T>
T& required(T* pointer, std::string_view parameter) {
    if (!pointer) refuseNull(parameter);
    return *pointer;
}

std::string_view text(const char* text, std::string_view parameter);
double finite(double value, std::string_view parameter);
std::optional<double> junctionOf(const double* junction);
Unit unitOf(int32_t unit);
Inverse inverseOf(int32_t inverse);
Options optionsOf(const double* junction, int32_t unit, int32_t inverse = KELVORA_INVERSE_STANDARD);

// `count` values at `values`, which may be NULL when there are none.
std::span<const double> values(const double* values, int32_t count, std::string_view parameter);
std::span<double> places(double* places, int32_t count, std::string_view parameter);

}  // namespace kelvora::c_interface
