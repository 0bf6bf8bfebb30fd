// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/export.h>
#include <kelvora/limits.h>
#include <kelvora/sensor.h>
#include <kelvora/units.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvora {

// What is known besides the reading, in named fields:
// `diagnose(k, 4.096, {.junction = 25, .expect = Limits{80, 120}})`.
struct DiagnosisInput {
    // Sensors with a reference junction: the instrument's terminals, which it compensates, in
    // `unit`; not given: 0 °C.
    std::optional<double> junction = std::nullopt;
    // Sensors with a reference junction: where an extension wire begins (the sensor's head), in
    // `unit`. Not given: no row for a wrong wire, which makes no difference at the terminals'
    // temperature.
    std::optional<double> cable = std::nullopt;
    // Sensors without one: each lead's resistance, Ω. Not given: no row for leads left on.
    std::optional<double> leads = std::nullopt;
    // The temperatures the process is known to be within, in `unit`: a row inside is plausible.
    std::optional<Limits> expect = std::nullopt;
    Unit unit = Unit::Celsius;  // of every temperature given and returned
};

// The context the explanations' translations are filed under.
inline constexpr const char* kDiagnosisPhraseContext = "diagnosis";

// What the reading means under one mistake.
struct DiagnosisRow {
    // For scripts, in English: "as-believed", "other-sensor", "reversed-polarity",
    // "junction-at-0", "compensated-twice", "extension-wire", "copper-wire",
    // "leads-left-on", "r0-at-25".
    std::string_view mistake;
    std::string sensor;     // the type the reading is taken for: "J", "Pt1000"
    std::string_view wire;  // an extension wire's type, "Cu" for plain copper; "" for none
    // The explanation in Chinese, UTF-8, as written; its translation is filed under
    // kDiagnosisPhraseContext.
    const char* explanation;
    // In the input's unit, by the exact inverse; nothing where the reading is out of range.
    std::optional<double> temperature;
    bool plausible;  // the temperature lies within the input's expected range
};

// The reading (mV at the instrument's terminals, or Ω as measured) of the sensor believed to be
// connected, taken for what it would mean under each of the common mistakes that apply: the
// believed sensor first, then the others in the catalogue of mistakes' order. Throws
// OutOfRange for a junction or cable temperature outside the believed sensor's range, and
// std::invalid_argument for an input the sensor has none of (a junction or a cable without a
// reference junction, leads with one), leads below 0 Ω, or an expected range whose low end is
// above its high end.
KELVORA_API std::vector<DiagnosisRow> diagnose(const Sensor& believed, double reading,
                                               const DiagnosisInput& input = {});

}  // namespace kelvora
