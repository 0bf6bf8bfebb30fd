#pragma once

#include <array>

#include "thermocouple/coefficients/type_b.h"
#include "thermocouple/coefficients/type_e.h"
#include "thermocouple/coefficients/type_j.h"
#include "thermocouple/coefficients/type_k.h"
#include "thermocouple/coefficients/type_n.h"
#include "thermocouple/coefficients/type_r.h"
#include "thermocouple/coefficients/type_s.h"
#include "thermocouple/coefficients/type_t.h"

namespace kelvora::thermocouple {

// Every type's sets, in the order of the type list.
inline constexpr std::array<const TypeTable*, 8> kTypeTables{
    &type_s::kTable, &type_r::kTable, &type_b::kTable, &type_k::kTable,
    &type_n::kTable, &type_e::kTable, &type_j::kTable, &type_t::kTable,
};

}  // namespace kelvora::thermocouple
