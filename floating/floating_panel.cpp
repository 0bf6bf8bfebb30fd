// SPDX-License-Identifier: MIT
#include "floating/floating_panel.h"

namespace kelvora::floating {

// Keeps the floating fields in step with the main window's. An edit passes through mirror(), a
// click on a field runs the main panel's handler for it, and a click on a caption steps to the
// next sensor type. Selection and values stay in the model and its main controls; this class only
// copies texts between the windows.
FloatingPanel::FloatingPanel(ConverterModel& model, FloatingControls controls)
    : m_model(model), m_controls(controls) {
    FloatingControls& f = m_controls;
    m_handlers += f.Text1.onChange(
        [this] { mirror(m_controls.Text1, main().Text1, main().Text2, m_controls.Text2); });
    m_handlers += f.Text2.onChange(
        [this] { mirror(m_controls.Text2, main().Text2, main().Text1, m_controls.Text1); });
    m_handlers += f.Text3.onChange(
        [this] { mirror(m_controls.Text3, main().Text3, main().Text4, m_controls.Text4); });
    m_handlers += f.Text4.onChange(
        [this] { mirror(m_controls.Text4, main().Text4, main().Text3, m_controls.Text3); });
    m_handlers += f.Text1.onClick([this] { m_model.rtd().Text1_Click(); });
    m_handlers += f.Text2.onClick([this] { m_model.rtd().Text2_Click(); });
    m_handlers += f.Text3.onClick([this] { m_model.thermocouple().Text3_Click(); });
    m_handlers += f.Text4.onClick([this] { m_model.thermocouple().Text4_Click(); });
}

void FloatingPanel::mirror(ui::TextField& edited, ui::TextField& mainEdited,
                           ui::TextField& mainPartner, ui::TextField& partner) {
    // Written before the partner is read, so that the text copied back is the result of this edit
    // and not of the previous one.
    mainEdited.setText(edited.text());
    partner.setText(mainPartner.text());
}

void FloatingPanel::load() {
    const MainControls& main = this->main();
    m_controls.Label1.setCaption(main.Option1.caption(m_model.rtdSelection().RtdTypeIndex));
    m_controls.Label2.setCaption(main.Combo1.text());
}

// The resistance thermometers in index order, G53 wrapping round to Pt10.
void FloatingPanel::Label1_Click() {
    const MainControls& main = this->main();
    const int index = m_model.rtdSelection().RtdTypeIndex;
    // With five types, index 3 gives 4 and index 4 gives 0.
    const int next = index == main.Option1.count() - 1 ? 0 : index + 1;
    main.Option1.select(next);
    m_model.rtd().Option1_Click(next);
    m_controls.Label1.setCaption(main.Option1.caption(m_model.rtdSelection().RtdTypeIndex));
    // If this changes the text, mirror() runs and already brings Text2 over; the next line covers
    // a Text1 that stayed the same.
    m_controls.Text1.setText(main.Text1.text());
    m_controls.Text2.setText(main.Text2.text());
}

// The thermocouples in list order, T wrapping round to S.
void FloatingPanel::Label2_Click() {
    const MainControls& main = this->main();
    const int index = main.Combo1.currentIndex();
    const int next = index == main.Combo1.count() - 1 ? 0 : index + 1;
    main.Combo1.setCurrentIndex(next);
    // Takes no index, unlike Option1_Click(), so the list is moved first.
    m_model.thermocouple().Combo1_Click();
    m_controls.Label2.setCaption(main.Combo1.text());
    m_controls.Text3.setText(main.Text3.text());
    m_controls.Text4.setText(main.Text4.text());
}

}  // namespace kelvora::floating
