// SPDX-License-Identifier: MIT
// The C interface from a program in plain C11: the header compiles as C, the functions link by
// their C names, and each kind of call gives what the C++ tests check in detail.
#include <kelvora/kelvora_c.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

// Runs four groups of checks and turns the result into the exit status, 0 or 1. main finds one K
// sensor, lends it to the first three groups and frees it at the end; the last group makes and
// frees its own. A CHECK that fails adds to this count and goes on, so one run reports as many
// mismatches as there are.
static int failures = 0;

// The do and while make it one statement, which takes its semicolon even in an if with an else.
// The last error it prints may be from an earlier call, since success does not clear it.
#define CHECK(condition)                                                                    \
    do {                                                                                    \
        if (!(condition)) {                                                                 \
            fprintf(stderr, "%s:%d: %s (last error: %s)\n", __FILE__, __LINE__, #condition, \
                    kelvora_last_error());                                                  \
            ++failures;                                                                     \
        }                                                                                   \
    } while (0)

static void converts_one_value_each_way(const kelvora_sensor* k) {
    double e = 0, t = 0;
    const double junction = 25;
    // Without a junction the EMF is the one against 0 °C, 4.096 mV at 100 °C.
    CHECK(kelvora_signal(k, 100, NULL, KELVORA_CELSIUS, &e) == KELVORA_OK);
    CHECK(fabs(e - 4.096) < 5e-4);
    // The junction at 25 °C takes 1.000 mV off, so 4.096 − 1.000 = 3.096 mV has to read as 100 °C
    // again.
    CHECK(kelvora_temperature(k, 3.096, &junction, KELVORA_CELSIUS, KELVORA_INVERSE_EXACT, &t) ==
          KELVORA_OK);
    CHECK(fabs(t - 100) < 0.01);
}

static void refuses_and_leaves_the_output(const kelvora_sensor* k) {
    double e = -1;
    CHECK(kelvora_signal(k, 2000, NULL, KELVORA_CELSIUS, &e) == KELVORA_OUT_OF_RANGE);
    // Still the value it began with, so the refusal wrote nothing.
    CHECK(e == -1);
    CHECK(strstr(kelvora_last_error(), "2000 °C is outside K's") != NULL);
    kelvora_sensor* unknown = NULL;
    CHECK(kelvora_sensor_find("Q", &unknown) == KELVORA_UNKNOWN_TYPE && unknown == NULL);
}

static void converts_arrays_with_nan_out_of_range(const kelvora_sensor* k) {
    // Serves as input and output at once. The 5000 becomes NaN, and the call is still KELVORA_OK.
    double values[3] = {0, 100, 5000};
    CHECK(kelvora_signals(k, values, 3, NULL, KELVORA_CELSIUS, values) == KELVORA_OK);
    CHECK(fabs(values[0]) < 1e-6 && fabs(values[1] - 4.096) < 5e-4 && isnan(values[2]));
}

static void makes_a_calibrated_sensor_and_its_loop_check(void) {
    // R0, A, B and C in that order; only R0 differs from a Pt100, by a factor of ten.
    const double cvd[4] = {1000, 3.9083e-3, -5.775e-7, -4.183e-12};
    kelvora_sensor* pt1000 = NULL;
    CHECK(kelvora_sensor_create("Pt1000", cvd, 4, &pt1000) == KELVORA_OK);
    const double points[2] = {0, 100};
    kelvora_loop_check_row rows[2];
    CHECK(kelvora_loop_check(pt1000, -200, 0, 4, 20, points, 2, NULL, KELVORA_CELSIUS, rows, 2) ==
          KELVORA_OK);
    // At −200 °C the terms are 1 − 0.78166 − 0.0231 − 0.01004 = 0.1852008, times 1000 gives
    // 185.201 Ω. The C term counts only below 0 °C.
    CHECK(fabs(rows[0].signal - 185.201) < 5e-4 && isnan(rows[0].source));
    // The last point, 100 %, must give the output's high end exactly, not nearly.
    CHECK(rows[1].output == 20);
    CHECK(strcmp(kelvora_signal_unit(pt1000), "Ω") == 0);
    kelvora_sensor_free(pt1000);
}

int main(void) {
    kelvora_sensor* k = NULL;
    CHECK(kelvora_sensor_find("K", &k) == KELVORA_OK);
    // The failed CHECK has already reported why, and the groups below need the sensor.
    if (!k) return 1;
    converts_one_value_each_way(k);
    refuses_and_leaves_the_output(k);
    converts_arrays_with_nan_out_of_range(k);
    makes_a_calibrated_sensor_and_its_loop_check();
    kelvora_sensor_free(k);
    if (failures == 0) printf("libkelvora %s from C: every check passed\n", kelvora_version());
    return failures == 0 ? 0 : 1;
}
