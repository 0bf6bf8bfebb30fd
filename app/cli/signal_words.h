// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora.h>

#include <optional>
#include <string>
#include <string_view>

namespace kelvora::cli {

// The command line's words for a sensor's signal, by the name the library gives it.
struct SignalWords {
    std::string_view name;    // Sensor::signalName(): "EMF"
    std::string_view option;  // the direction's option: "--emf"
    std::string_view symbol;  // of a column of it: "E"
};

// The words of a signal named `name`; nothing for a signal the command line has none for,
// which --signal converts all the same.
std::optional<SignalWords> signalWords(std::string_view name);
// The words of a direction's option, "--emf"; nothing for any other.
std::optional<SignalWords> signalWordsOfOption(std::string_view option);

// A column of the sensor's signal, named as the CSV tables name theirs: "E/mV", "R/Ω".
std::string signalColumnName(const Sensor& sensor);

}  // namespace kelvora::cli
