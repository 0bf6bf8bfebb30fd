// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "rtd/rtd_formula.h"
#include "rtd/rtd_types.h"

namespace kelvora::rtd {

// The selected type and its parameters, one set for the whole program. The registers always
// hold the parameters of the type RtdTypeIndex names: select() writes both.
struct RtdSelection {
    std::int16_t RtdTypeIndex = 0;
    int RtdR0 = 0;
    double RtdA = 0.0;
    double RtdB = 0.0;
    double RtdC = 0.0;

    // The parameter steps of a type change; the registers stay for an index outside 0..10.
    void select(int index) {
        if (isRtdIndex(index)) {
            const RtdCoefficients standard = standardCoefficients(kRtdTypes[index]);
            RtdR0 = static_cast<int>(standard.R0);
            RtdA = standard.A;
            RtdB = standard.B;
            RtdC = standard.C;
        }
        RtdTypeIndex = static_cast<std::int16_t>(index);
    }

    // The group of the selected type, nullptr for an index outside 0..10.
    const RtdGroup* group() const {
        return isRtdIndex(RtdTypeIndex) ? kRtdTypes[RtdTypeIndex].group : nullptr;
    }

    // The registers as one set of coefficients; a type is selected.
    RtdCoefficients coefficients() const {
        return {double(RtdR0), RtdA, RtdB, RtdC, group()->form};
    }
};

}  // namespace kelvora::rtd
