// SPDX-License-Identifier: MIT
#pragma once

#include "model/converter_model.h"
#include "rtd/rtd_types.h"
#include "ui/memory/memory_controls.h"

namespace kelvora {

// The main window's controls in memory, with the converter built on them: what the tests and
// the command-line tool drive. `messageBox` is whatever the caller wants boxes to go to.
struct HeadlessControls {
    ui::MemoryChoiceList Combo1;
    ui::MemoryOptionGroup Option1{rtd::rtdCaptions()};
    ui::MemoryTextField Text1, Text2, Text3, Text4;
    ui::MemoryLabel Label5, Label6, Label8, Label9, Label10;

    MainControls bind(ui::MessageBox& messageBox) {
        return {Combo1, Option1, Text1,  Text2,  Text3,   Text4,
                Label5, Label6,  Label8, Label9, Label10, messageBox};
    }
};

// Controls, a recording message box and a started converter.
struct HeadlessConverter {
    HeadlessControls controls;
    ui::RecordingMessageBox messages;
    ConverterModel model{controls.bind(messages)};

    HeadlessConverter() { model.startUp(); }
};

}  // namespace kelvora
