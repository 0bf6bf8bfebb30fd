// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "common/field_value.h"
#include "model/conversion_route.h"
#include "rtd/rtd_calculator.h"
#include "rtd/rtd_selection.h"
#include "thermocouple/thermocouple_catalogue.h"
#include "thermocouple/thermocouple_engine.h"
#include "ui/memory/memory_controls.h"

namespace kelvora {

// One panel's conversion of a field's text without the fields, for kelvora-cli's streams of
// values: the steps of the panel's change handler from the field's value on (the catalogue
// row, its limits and messages, the loaders and evaluators, the refinement and the formats),
// run on the text directly. It gives what the panel's fields show, byte for byte, a million
// values at a time; a test holds the two together.
class DirectConversion {
public:
    // Messages go to `messages`.
    DirectConversion(PanelConversion conversion, ui::MessageBox& messages);
    DirectConversion(const DirectConversion&) = delete;
    DirectConversion& operator=(const DirectConversion&) = delete;

    struct Shown {
        std::string text;  // what the other field shows; "" when the panel writes nothing
        // Whether `text` is the value's conversion, not the panel's 0.000 after a warning, a
        // range end, "超限" or nothing.
        bool converted = false;
        // Whether the field read all of the value (readsWhole); false for an empty one.
        bool readWhole = false;
    };
    Shown convert(std::string_view text);
    // The same from what the field read, for callers that hold the value without its text.
    Shown convert(FieldReading reading);

private:
    // Forwards to the caller's box and notes that a message was shown.
    class NotingMessageBox : public ui::MessageBox {
    public:
        explicit NotingMessageBox(ui::MessageBox& target) : m_target(target) {}
        void show(std::string_view message, std::string_view title) override;
        bool shown = false;

    private:
        ui::MessageBox& m_target;
    };

    ConversionRoute m_route;
    NotingMessageBox m_messages;
    thermocouple::ThermocoupleEngine m_engine;
    const thermocouple::ThermocoupleType* m_thermocouple = nullptr;
    rtd::RtdSelection m_selection;
    ui::MemoryOptionGroup m_Option1;  // the captions GetR's warning names
    rtd::RtdCalculator m_calculator;
};

}  // namespace kelvora
