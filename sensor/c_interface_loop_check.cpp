// SPDX-License-Identifier: MIT
// The C interface's loop-check sheet, into rows the caller gives.
#include <kelvora/kelvora_c.h>
#include <kelvora/loop_check.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "sensor/c_interface_arguments.h"
#include "sensor/c_interface_guard.h"

using namespace kelvora;
using namespace kelvora::c_interface;

namespace {

// Computes a loop-check sheet for the caller's points and writes it into the caller's row array.
// The pointers and the room are checked first, then the numbers while the request is built, and
// the rows are written last, so a refused call leaves them untouched.
kelvora_loop_check_row rowOf(const LoopCheckRow& row) {
    // A plain double cannot be absent, so a row without a source gets NaN, which a caller has to
    // test with isnan because NaN equals nothing.
    return {row.percent, row.temperature, row.signal, row.source.value_or(std::nan("")),
            row.output};
}

}  // namespace

extern "C" {

kelvora_status KELVORA_CALL kelvora_loop_check(const kelvora_sensor* sensor, double low,
                                               double high, double output_low, double output_high,
                                               const double* points, int32_t point_count,
                                               const double* junction, int32_t unit,
                                               kelvora_loop_check_row* rows, int32_t capacity) {
    return guarded(KELVORA_INTERNAL, [&] {
        const Sensor& s = sensorOf(sensor);
        // Also refuses a negative point_count, so the comparison with capacity below can count on
        // 0 or more.
        const auto percents = values(points, point_count, "points");
        if (!rows && capacity > 0) refuseNull("rows");
        // 5 points with room for 3 rows are refused; spare rows are allowed and stay as they were.
        // NULL rows with capacity 0 pass the check above and end here unless there are no points.
        if (capacity < point_count)
            throw Refusal{KELVORA_BUFFER_TOO_SMALL, "the " + std::to_string(point_count) +
                                                        " points need as many rows, not " +
                                                        std::to_string(capacity)};
        const LoopCheckRequest request{
            .low = finite(low, "low"),
            .high = finite(high, "high"),
            .outputLow = finite(output_low, "output_low"),
            .outputHigh = finite(output_high, "output_high"),
            .points = {percents.begin(), percents.end()},
            .junction = junctionOf(junction),
            .unit = unitOf(unit),
        };
        const auto sheet = loopCheck(s, request);
        std::ranges::transform(sheet, rows, rowOf);
    });
}

}  // extern "C"
