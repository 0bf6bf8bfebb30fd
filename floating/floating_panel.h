// SPDX-License-Identifier: MIT
#pragma once

#include "model/converter_model.h"
#include "ui/controls.h"

namespace kelvora::floating {

// The floating converter's own controls: four fields mirroring the main window's fields of
// the same names, and the two type captions.
struct FloatingControls {
    ui::TextField& Text1;  // resistance thermometer: temperature
    ui::TextField& Text2;  // resistance thermometer: resistance
    ui::TextField& Text3;  // thermocouple: temperature
    ui::TextField& Text4;  // thermocouple: EMF
    ui::Label& Label1;     // the resistance thermometer's caption; a click moves to the next
    ui::Label& Label2;     // the thermocouple letter; a click moves to the next
};

// Computes nothing: an edit goes into the main window's field of the same name, whose panel
// converts it when that field is its input, and the main window's partner field comes back.
// Unchanged writes run nothing, so the chain between the two windows stops by itself.
class FloatingPanel {
public:
    // Attaches the handlers to the floating fields.
    FloatingPanel(ConverterModel& model, FloatingControls controls);

    void load();  // the captions of the main window's selected types
    void Label1_Click();
    void Label2_Click();

private:
    // An edit of floating `edited`: into main `mainEdited`, then main `mainPartner` back into
    // floating `partner`.
    void mirror(ui::TextField& edited, ui::TextField& mainEdited, ui::TextField& mainPartner,
                ui::TextField& partner);

    const MainControls& main() const { return m_model.controls(); }

    ConverterModel& m_model;
    FloatingControls m_controls;
    ui::Subscriptions m_handlers;  // on the controls above; they end first
};

}  // namespace kelvora::floating
