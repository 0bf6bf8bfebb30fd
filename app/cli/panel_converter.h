// SPDX-License-Identifier: MIT
#pragma once

#include "app/cli/converter.h"
#include "model/direct_conversion.h"

namespace kelvora::cli {

// The panels' steps on the text, without the fields: what the window shows, byte for byte,
// with the message boxes it shows.
class PanelConverter : public Converter {
public:
    PanelConverter(const Sensor& sensor, Direction direction, PanelConversion conversion);
    // The panels take no junction: makeConverter gives junctions per value to the library.
    Conversion convert(std::string_view text, std::optional<double> junction) override;
    Conversion convertValue(double value) override;

private:
    Conversion shown(DirectConversion::Shown shown);

    // Keeps each box for the conversion that showed it.
    class KeptMessages : public ui::MessageBox {
    public:
        void show(std::string_view message, std::string_view title) override;
        std::vector<std::string> lines;
    };

    KeptMessages m_messages;
    DirectConversion m_direct;
};

}  // namespace kelvora::cli
