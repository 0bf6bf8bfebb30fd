// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/thermocouple/its90_file.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::thermocouple {
namespace {

using testing_support::Its90File;
using testing_support::PublishedFunction;

// Compares the coefficient tables built into the program with those read from the coefficient
// file, number by number and with no tolerance. The file is parsed once for the whole suite, and
// the tests share it through a static pointer that the suite's teardown frees, so none of them may
// change it. A forward set is looked up by type and range, while inverse sets are paired with the
// file's columns by position. Both paths then hand their coefficients to expectSameCoefficients.
class CoefficientFileTest : public testing::Test {
protected:
    static void SetUpTestSuite() { file = new Its90File(testing_support::readIts90File()); }
    static void TearDownTestSuite() { delete file; }
    static Its90File* file;
};
Its90File* CoefficientFileTest::file = nullptr;

// The printed coefficients of one function, trailing zeros of a shorter column dropped.
void expectSameCoefficients(std::span<const double> ours, const std::vector<double>& printed,
                            const std::string& what) {
    // The loop below runs over the printed numbers, so this is what catches surplus coefficients
    // of ours. A failure leaves only this helper, and the calling test goes on to its next set.
    ASSERT_LE(ours.size(), printed.size()) << what;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        // With three coefficients of ours and five printed, the printed numbers 3 and 4 must be
        // exactly zero.
        if (i < ours.size())
            EXPECT_EQ(ours[i], printed[i]) << what << ", coefficient " << i;
        else
            EXPECT_EQ(printed[i], 0.0) << what << ", coefficient " << i << " is not in our set";
    }
}

TEST_F(CoefficientFileTest, every_reference_function_is_typed_as_printed_with_its_range) {
    std::size_t matched = 0;
    for (const ThermocoupleType& type : kThermocoupleTypes) {
        for (const CoefficientSet& set : type.coefficients->forward) {
            const auto printed = std::find_if(
                file->reference.begin(), file->reference.end(), [&](const PublishedFunction& f) {
                    // The printed bounds are narrowed to float first, because a decimal such as
                    // 0.291 is a different number as a double.
                    return f.type == type.letter && float(f.low) == set.range.low &&
                           float(f.high) == set.range.high;
                });
            // Ends the test here, since the end iterator must not be dereferenced below.
            ASSERT_NE(printed, file->reference.end())
                << type.letter << " has a set for " << set.range.low << " to " << set.range.high
                << " °C that the file does not print";
            expectSameCoefficients(
                set.coefficients, printed->coefficients,
                std::string(type.letter) + " E(t) from " + std::to_string(printed->low));
            ++matched;
        }
    }
    // The loop only proves that our sets are in the file. The count shows that none of the file's
    // functions is left over, provided no two sets of a type share a range.
    EXPECT_EQ(matched, file->reference.size()) << "every printed function has a set";
}

TEST_F(CoefficientFileTest, type_k_exponential_term_is_the_printed_one) {
    EXPECT_EQ(type_k::kExponential.amplitude, file->kA0);
    EXPECT_EQ(type_k::kExponential.factor, file->kA1);
    EXPECT_EQ(type_k::kExponentialCentre, file->kA2);
    EXPECT_EQ(type_k::kForward[1].exponential.amplitude, 0.0) << "no exponential below 0 °C";
}

// Where our inverse breakpoints leave the printed voltage ranges on purpose.
struct Deviation {
    std::string_view type;
    // Counted from zero among the type's own inverse columns, in file order.
    std::size_t column;
    bool atLowEnd;
    float ours;
};
constexpr Deviation kDeviations[] = {
    {"B", 0, true, 0.29f},     // type B's inverse starts at 0.29 mV, not 0.291
    {"S", 1, false, 10.332f},  // S and R switch at the next range's lower end, where the
    {"R", 1, false, 11.361f},  // printed ranges overlap
};

TEST_F(CoefficientFileTest, every_inverse_function_is_typed_as_printed_with_its_range) {
    for (const ThermocoupleType& type : kThermocoupleTypes) {
        std::vector<testing_support::PublishedInverse> columns;
        // Keeps the file's order, which the type's inverse sets must follow because they are
        // matched by index.
        for (const auto& inverse : file->inverse)
            if (inverse.function.type == type.letter) columns.push_back(inverse);
        ASSERT_EQ(columns.size(), type.coefficients->inverse.size()) << type.letter;
        for (std::size_t col = 0; col < columns.size(); ++col) {
            const CoefficientSet& set = type.coefficients->inverse[col];
            const PublishedFunction& printed = columns[col].function;
            float low = float(printed.low), high = float(printed.high);
            // A listed bound replaces the printed one and must then match exactly. For S column 1
            // the upper bound becomes 10.332 and the lower one stays as printed.
            for (const Deviation& d : kDeviations)
                if (d.type == type.letter && d.column == col) (d.atLowEnd ? low : high) = d.ours;
            EXPECT_EQ(set.range.low, low) << type.letter << " inverse " << col;
            EXPECT_EQ(set.range.high, high) << type.letter << " inverse " << col;
            expectSameCoefficients(
                set.coefficients, printed.coefficients,
                std::string(type.letter) + " t(E) column " + std::to_string(col));
        }
    }
}

}  // namespace
}  // namespace kelvora::thermocouple
