// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kelvora::rtd {

enum class FormulaForm { Platinum, Copper };

// Types of one group share the coefficients, the formula form and the validity range.
// Units: A in 1/°C, B in 1/°C²; C in 1/°C⁴ for the platinum form (it multiplies (t − 100)·t³)
// and in 1/°C³ for the copper form (it multiplies t²·(t − 100)).
struct RtdGroup {
    double A;
    double B;
    double C;
    FormulaForm form;
    Limits temperature;          // °C, both ends inclusive
    std::string_view rangeText;  // as the range warning shows it
};

// clang-format off
// Platinum: the IEC 60751 Callendar–Van Dusen A and B. C is -4.1833028e-12 rather than the
// standard's rounded -4.183e-12.
inline constexpr RtdGroup kPlatinum{0.0039083, -5.775e-7, -4.1833028e-12, FormulaForm::Platinum,
                                    {-200, 850}, "-200℃～850℃"};
inline constexpr RtdGroup kBA{0.0039684, -5.8458e-7, -4.22338e-12, FormulaForm::Platinum,
                              {-200, 650}, "-200℃～650℃"};
inline constexpr RtdGroup kCopper{0.00428, -9.31e-8, 1.242035e-9, FormulaForm::Copper,
                                  {-50, 150}, "-50℃～150℃"};

struct RtdType {
    std::string_view caption;  // the option button's caption, the name shown everywhere
    const RtdGroup* group;
    int R0;                   // nominal resistance at 0 °C, Ω
    Limits exportResistance;  // Ω, the range a t(R) table may span
};

// Indexed as the option buttons Option1(0..10): Pt500 and Pt800 follow the BA types and G53
// comes last.
inline constexpr std::array<RtdType, 11> kRtdTypes{{
    {"Pt10", &kPlatinum, 10, {1.852, 39.048}},
    {"Pt100", &kPlatinum, 100, {18.52, 390.48}},
    {"Pt1000", &kPlatinum, 1000, {185.2, 3904.8}},
    {"Cu10", &kCopper, 10, {7.848, 16.427}},
    {"Cu50", &kCopper, 50, {39.242, 82.135}},
    {"Cu100", &kCopper, 100, {78.484, 164.27}},
    {"BA1", &kBA, 46, {7.949, 153.294}},
    {"BA2", &kBA, 100, {17.28, 333.247}},
    {"Pt500", &kPlatinum, 500, {92.6, 1952.406}},
    {"Pt800", &kPlatinum, 800, {148.16, 3123.849}},
    {"G53", &kCopper, 53, {41.596, 87.063}},
}};

// clang-format on

constexpr bool isRtdIndex(int index) { return index >= 0 && index < int(kRtdTypes.size()); }

// Index of a caption, -1 for any other text.
constexpr int findRtdType(std::string_view caption) {
    for (int i = 0; i < int(kRtdTypes.size()); ++i)
        if (kRtdTypes[i].caption == caption) return i;
    return -1;
}

// The captions in index order, as the option buttons show them.
inline std::vector<std::string> rtdCaptions() {
    std::vector<std::string> captions;
    for (const auto& type : kRtdTypes) captions.emplace_back(type.caption);
    return captions;
}

}  // namespace kelvora::rtd
