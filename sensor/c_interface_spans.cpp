// SPDX-License-Identifier: MIT
// The C interface's conversions over arrays. Each converts into a buffer of its own and copies
// it out only when the whole call succeeds, so that a refusal leaves `out` as it was and `out`
// may be the input array itself.
#include <kelvora/kelvora_c.h>

#include <algorithm>
#include <span>
#include <vector>

#include "sensor/c_interface_arguments.h"
#include "sensor/c_interface_guard.h"

using namespace kelvora;
using namespace kelvora::c_interface;

namespace {

// Converts whole arrays in one library call, with one junction for all elements or one for each.
// Every entry point turns the caller's pointers into spans, builds the options and passes
// convertInto a callback that does the conversion. One count serves the inputs, the junctions and
// the output, so the spans of a call have equal lengths. The callback is handed the scratch buffer
// and not `out`, which is what makes converting in place possible.
template <class Convert>
void convertInto(std::span<double> out, Convert convert) {
    // A count of 0 gives an empty buffer and copies nothing, so `out` may then be NULL. If this
    // allocation fails, guarded() reports KELVORA_INTERNAL.
    std::vector<double> converted(out.size());
    convert(std::span<double>(converted));
    std::ranges::copy(converted, out.begin());
}

}  // namespace

extern "C" {

// The library's std::invalid_argument here is a junction given to a sensor without one.

kelvora_status KELVORA_CALL kelvora_signals(const kelvora_sensor* sensor, const double* t,
                                            int32_t count, const double* junction, int32_t unit,
                                            double* out) {
    return guarded(KELVORA_NO_JUNCTION, [&] {
        // The arguments are checked in the order of these lines, so with several bad ones the
        // message names the first: the sensor, then t, the junction, the unit and last `out`.
        const Sensor& s = sensorOf(sensor);
        // values() looks at the pointer and the count only; the numbers reach the library as
        // given, whereas the single-value calls put theirs through finite().
        const auto temperatures = values(t, count, "t");
        const Options options = optionsOf(junction, unit);
        // places() runs before convertInto starts, so a NULL `out` is refused before anything is
        // allocated or converted.
        convertInto(places(out, count, "out"),
                    [&](std::span<double> into) { s.signal(temperatures, into, options); });
    });
}

kelvora_status KELVORA_CALL kelvora_signals_per_junction(const kelvora_sensor* sensor,
                                                         const double* t, const double* junctions,
                                                         int32_t count, int32_t unit, double* out) {
    return guarded(KELVORA_NO_JUNCTION, [&] {
        const Sensor& s = sensorOf(sensor);
        const auto temperatures = values(t, count, "t");
        // NULL is refused here when count is above 0; it does not mean "no junction" as it does in
        // kelvora_signals.
        const auto junctionTemperatures = values(junctions, count, "junctions");
        // The junction option stays unset, because the junctions go to the library as a span of
        // their own.
        const Options options{.unit = unitOf(unit)};
        convertInto(places(out, count, "out"), [&](std::span<double> into) {
            s.signal(temperatures, junctionTemperatures, into, options);
        });
    });
}

kelvora_status KELVORA_CALL kelvora_temperatures(const kelvora_sensor* sensor,
                                                 const double* signals, int32_t count,
                                                 const double* junction, int32_t unit,
                                                 int32_t inverse, double* out) {
    // There are no partial results: one exception from the library fails the call for the whole
    // array.
    return guarded(KELVORA_NO_JUNCTION, [&] {
        const Sensor& s = sensorOf(sensor);
        const auto readings = values(signals, count, "signals");
        // One junction, one unit and one inverse hold for every element of the call.
        const Options options = optionsOf(junction, unit, inverse);
        convertInto(places(out, count, "out"),
                    [&](std::span<double> into) { s.temperature(readings, into, options); });
    });
}

kelvora_status KELVORA_CALL kelvora_temperatures_per_junction(const kelvora_sensor* sensor,
                                                              const double* signals,
                                                              const double* junctions,
                                                              int32_t count, int32_t unit,
                                                              int32_t inverse, double* out) {
    return guarded(KELVORA_NO_JUNCTION, [&] {
        const Sensor& s = sensorOf(sensor);
        const auto readings = values(signals, count, "signals");
        const auto junctionTemperatures = values(junctions, count, "junctions");
        // Filled in directly because optionsOf() would want a single junction pointer; a bad unit
        // is reported before a bad inverse.
        const Options options{.unit = unitOf(unit), .inverse = inverseOf(inverse)};
        // `out` may be the junctions array as well as the signals array, since both have been read
        // by the time the results are copied.
        convertInto(places(out, count, "out"), [&](std::span<double> into) {
            s.temperature(readings, junctionTemperatures, into, options);
        });
    });
}

}  // extern "C"
