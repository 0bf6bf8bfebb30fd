// SPDX-License-Identifier: MIT
#include "sensor/c_interface_arguments.h"

#include <cmath>
#include <string>

#include "sensor/c_interface_guard.h"

namespace kelvora::c_interface {
namespace {

// Turns a C caller's raw arguments into C++ types, throwing a Refusal whose text begins with the
// parameter's name, as in "t is not a finite number". Calls belong inside the body given to
// guarded(), which turns the Refusal into a status; thrown elsewhere, it would leave through the C
// boundary. The views and spans handed back point at the caller's own memory, so they serve only
// while that memory lasts.
[[noreturn]] void refuse(std::string_view parameter, std::string_view why) {
    throw Refusal{KELVORA_INVALID_ARGUMENT, std::string(parameter) + " " + std::string(why)};
}

std::size_t countOf(const void* array, int32_t count, std::string_view parameter) {
    // Tested before the cast, which would turn -1 into a huge size.
    if (count < 0) refuse("the count of " + std::string(parameter), "is below 0");
    if (count > 0 && !array) refuseNull(parameter);
    return static_cast<std::size_t>(count);
}

}  // namespace

void refuseNull(std::string_view parameter) { refuse(parameter, "is NULL"); }

const kelvora_sensor& handleOf(const kelvora_sensor* sensor) { return required(sensor, "sensor"); }

const Sensor& sensorOf(const kelvora_sensor* sensor) { return handleOf(sensor).sensor; }

std::string_view text(const char* text, std::string_view parameter) {
    if (!text) refuseNull(parameter);
    return text;
}

double finite(double value, std::string_view parameter) {
    if (!std::isfinite(value)) refuse(parameter, "is not a finite number");
    return value;
}

// NULL means that no junction is given, which is not the same as a junction at 0.
std::optional<double> junctionOf(const double* junction) {
    if (!junction) return std::nullopt;
    return finite(*junction, "junction");
}

Unit unitOf(int32_t unit) {
    switch (unit) {
        case KELVORA_CELSIUS:
            return Unit::Celsius;
        case KELVORA_FAHRENHEIT:
            return Unit::Fahrenheit;
        case KELVORA_KELVIN:
            return Unit::Kelvin;
    }
    // Reached for any integer that no case took, since C lets a caller pass whatever it likes: 7
    // gives "unit 7 is none of ...".
    refuse("unit " + std::to_string(unit),
           "is none of KELVORA_CELSIUS (0), KELVORA_FAHRENHEIT (1) and KELVORA_KELVIN (2)");
}

Inverse inverseOf(int32_t inverse) {
    switch (inverse) {
        case KELVORA_INVERSE_STANDARD:
            return Inverse::Standard;
        case KELVORA_INVERSE_EXACT:
            return Inverse::Exact;
    }
    refuse("inverse " + std::to_string(inverse),
           "is neither KELVORA_INVERSE_STANDARD (0) nor KELVORA_INVERSE_EXACT (1)");
}

Options optionsOf(const double* junction, int32_t unit, int32_t inverse) {
    // Braced initializers run from left to right, so with several bad arguments the junction is
    // named first, then the unit, then the inverse.
    return {.junction = junctionOf(junction), .unit = unitOf(unit), .inverse = inverseOf(inverse)};
}

std::span<const double> values(const double* values, int32_t count, std::string_view parameter) {
    return {values, countOf(values, count, parameter)};
}

std::span<double> places(double* places, int32_t count, std::string_view parameter) {
    return {places, countOf(places, count, parameter)};
}

}  // namespace kelvora::c_interface
