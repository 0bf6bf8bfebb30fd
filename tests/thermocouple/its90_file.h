// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// NIST's ITS-90 thermocouple coefficient file (tests/data/its90-coefficients.txt), read into
// plain records so the tests can hold the program's tables against what is printed there.
namespace kelvora::testing_support {

struct PublishedFunction {
    std::string type;          // "K"
    double low = 0, high = 0;  // the range: °C for E(t), mV for t(E)
    std::vector<double> coefficients;
};

struct PublishedInverse {
    PublishedFunction function;                      // range in mV
    double temperatureLow = 0, temperatureHigh = 0;  // °C
    double errorLow = 0, errorHigh = 0;              // °C, published error of the function
    double errorRounding = 0;  // °C, half a unit of the last decimal the error is printed with
};

struct Its90File {
    std::vector<PublishedFunction> reference;  // E(t), in file order per type
    std::vector<PublishedInverse> inverse;     // t(E), in column order per type
    double kA0 = 0, kA1 = 0, kA2 = 0;          // type K's exponential term
};

Its90File readIts90File();

}  // namespace kelvora::testing_support
