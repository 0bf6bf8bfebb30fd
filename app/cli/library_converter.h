// SPDX-License-Identifier: MIT
#pragma once

#include "app/cli/converter.h"

namespace kelvora::cli {

// The library with the options: libkelvora's Sensor, its refusals kept as reasons.
class LibraryConverter : public Converter {
public:
    LibraryConverter(Sensor sensor, Direction direction, const ConversionOptions& options);
    Conversion convert(std::string_view text, std::optional<double> junction) override;
    Conversion convertValue(double value) override;

private:
    Conversion converted(double value, std::optional<double> junction);

    ConversionOptions m_options;
};

}  // namespace kelvora::cli
