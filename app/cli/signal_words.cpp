// SPDX-License-Identifier: MIT
#include "app/cli/signal_words.h"

#include <array>

namespace kelvora::cli {
namespace {

constexpr std::array<SignalWords, 2> kSignalWords{{
    {"EMF", "--emf", "E"},
    {"resistance", "--res", "R"},
}};

}  // namespace

std::optional<SignalWords> signalWords(std::string_view name) {
    for (const SignalWords& words : kSignalWords)
        if (words.name == name) return words;
    return std::nullopt;
}

std::optional<SignalWords> signalWordsOfOption(std::string_view option) {
    for (const SignalWords& words : kSignalWords)
        if (words.option == option) return words;
    return std::nullopt;
}

std::string signalColumnName(const Sensor& sensor) {
    const auto words = signalWords(sensor.signalName());
    return std::string(words ? words->symbol : sensor.signalName()) + "/" +
           std::string(sensor.signalUnit());
}

}  // namespace kelvora::cli
