// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "model/conversion_route.h"
#include "model/headless_converter.h"

namespace kelvora {

// Values converted as a user converts them in the window: the type chosen from the list or
// the option buttons once, then each value pasted into the clicked input field and the other
// field read back. Messages go to the converter's message box.
class FieldConversion {
public:
    FieldConversion(HeadlessConverter& converter, PanelConversion conversion);

    // What the other field shows after `text` is pasted into the input field; "" when the
    // conversion wrote nothing there. Every value converts, a repeated or empty one too.
    std::string convert(std::string_view text);

private:
    ui::MemoryTextField& m_input;
    ui::MemoryTextField& m_output;
};

}  // namespace kelvora
