// SPDX-License-Identifier: MIT
// A type K thermocouple read on a meter whose terminals sit at 25 °C, and a calibrated Pt1000.
// Also builds with pkg-config: g++ kelvora_example.cpp $(pkg-config --cflags --libs kelvora)
#include <kelvora/kelvora.h>

#include <cstdio>

int main() {
    const auto k = kelvora::Sensor::find("K");
    const double reading = 3.096;  // mV
    std::printf("K at %.3f mV, junction at 25 °C: %.2f °C\n", reading,
                k->temperature(reading, {.junction = 25, .inverse = kelvora::Inverse::Exact}));
    std::printf("K at 100 °C: %.5f mV, %.2f µV/°C\n", k->signal(100.0), k->sensitivity(100.0));

    const auto pt = kelvora::Sensor::calibrated("Pt1000", {1000, 3.9083e-3, -5.775e-7, -4.183e-12});
    std::printf("Pt1000 at -200 °C: %.3f Ω\n", pt.signal(-200.0));
    try {
        k->signal(1400.0);
    } catch (const kelvora::OutOfRange& e) {
        std::printf("refused: %s\n", e.what());
    }
}
