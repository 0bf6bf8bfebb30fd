// SPDX-License-Identifier: MIT
#include "thermocouple/span_evaluation.h"

#include <utility>

#include "thermocouple/reference_function.h"
#include "thermocouple/set_bank.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::thermocouple {
namespace {

using Evaluation = void (*)(std::span<double>);

// One type's two banks, by its row in the catalogue.
struct TypeBanks {
    const TypeTable* table;
    Evaluation emfs;
    Evaluation temperatures;
};

template <std::size_t row>
constexpr TypeBanks banksOf() {
    constexpr const TypeTable* table = kThermocoupleTypes[row].coefficients;
    return {table, [](std::span<double> v) { kForwardBank<table>.evaluate(v); },
            [](std::span<double> v) { kInverseBank<table>.evaluate(v); }};
}

template <std::size_t... rows>
constexpr std::array<TypeBanks, sizeof...(rows)> everyType(std::index_sequence<rows...>) {
    return {banksOf<rows>()...};
}

constexpr auto kBanks = everyType(std::make_index_sequence<kThermocoupleTypes.size()>());

const TypeBanks* banksFor(const TypeTable& table) {
    for (const TypeBanks& banks : kBanks)
        if (banks.table == &table) return &banks;
    return nullptr;
}

}  // namespace

void referenceEmfs(const TypeTable& table, std::span<double> values) {
    if (const TypeBanks* banks = banksFor(table)) return banks->emfs(values);
    for (double& v : values) v = referenceEmf(table, v);
}

void referenceTemperatures(const TypeTable& table, std::span<double> values) {
    if (const TypeBanks* banks = banksFor(table)) return banks->temperatures(values);
    for (double& v : values) v = referenceTemperature(table, v);
}

}  // namespace kelvora::thermocouple
