// SPDX-License-Identifier: MIT
#include "engineer/diagnosis/diagnosis_controller.h"

#include <kelvora/diagnosis.h>

#include "common/fixed_format.h"
#include "common/phrase.h"
#include "engineer/diagnosis/diagnosis_texts.h"
#include "engineer/field_reading.h"
#include "engineer/number_texts.h"
#include "engineer/readouts.h"

namespace kelvora::engineer {
namespace {

// A field that may be left empty, with the name the status line quotes it by.
struct OptionalField {
    // The members are references: f.value writes straight into the caller's input, so an entry
    // must not outlive the call it is made for.
    const ui::TextField& field;
    Phrase name;
    std::optional<double>& value;
};

// Reads each field into its value: nothing when empty; or says why one cannot be read.
std::optional<std::string> readOptional(std::initializer_list<OptionalField> fields) {
    // The first field that cannot be read ends the loop, though the fields before it have already
    // been stored. The caller must therefore drop its input when a problem comes back.
    for (const OptionalField& f : fields) {
        const Reading reading = readField(f.field.text());
        // The optional stays unset, which keeps an empty field apart from a typed 0.
        if (reading.kind == Reading::Kind::Empty) continue;
        if (auto problem = settingProblem(reading, translated(f.name))) return problem;
        f.value = reading.value;
    }
    return std::nullopt;
}

// The cells of a row follow the order of the headings, so a column added to one must be added to
// the other at the same place.
FixedTable tableOf(const std::vector<DiagnosisRow>& rows, bool expected, Unit unit) {
    std::vector<Heading> headings{
        {translated(kExplanationHeading), "", "", true},
        {translated(kSensorHeading), "", "", true},
        {translated(kWireHeading), "", "", true},
        {translated(kTemperatureHeading), "", std::string(unitInfo(unit).symbol)},
        {translated(kPlausibleHeading), "", "", true}};
    std::vector<std::vector<std::string>> cells;
    // A row without a temperature shows a text of its own in that column. The plausible mark needs
    // an expected range as well as the row's own flag; without a range the column stays blank.
    for (const DiagnosisRow& row : rows)
        cells.push_back(
            {translated({kDiagnosisPhraseContext, row.explanation}), row.sensor,
             std::string(row.wire),
             row.temperature ? formatTemperature(*row.temperature) : translated(kNoTemperature),
             expected && row.plausible ? translated(kPlausibleMark) : std::string()});
    return {std::move(headings), std::move(cells)};
}

}  // namespace

// The view is called from here already, through showUnits and build, so it must be ready before
// the controller is made.
DiagnosisController::DiagnosisController(DiagnosisControls controls, DiagnosisView& view,
                                         SharedSettings settings)
    : m_controls(controls), m_view(view), m_settings(std::move(settings)) {
    DiagnosisControls& c = m_controls;
    for (ui::TextField* field :
         {&c.reading, &c.terminal, &c.cable, &c.leads, &c.expectLow, &c.expectHigh})
        m_handlers += field->onChange([this] {
            if (!m_moving) build();
        });
    showUnits();
    build();
}

// The old unit is noted before the settings are replaced, since the typed temperatures are still
// in it.
void DiagnosisController::settingsChanged(SharedSettings settings) {
    const Unit previous = m_settings.unit;
    m_settings = std::move(settings);
    if (m_settings.unit != previous) {
        // Each setText may run the change handler, which would build rows from fields partly in
        // the old unit and partly in the new. The flag holds it back, and build runs once at the
        // end.
        m_moving = true;
        DiagnosisControls& c = m_controls;
        // Only the temperatures are converted, so 25 typed in ℃ becomes 77 in ℉; the reading and
        // the leads' resistance do not depend on the unit. A text that gives no conversion stays
        // as typed.
        for (ui::TextField* field : {&c.terminal, &c.cable, &c.expectLow, &c.expectHigh})
            if (const auto moved = inOtherUnit(field->text(), previous, m_settings.unit))
                field->setText(*moved);
        m_moving = false;
    }
    showUnits();
    build();
}

void DiagnosisController::showUnits() {
    const std::string_view symbol = unitInfo(m_settings.unit).symbol;
    for (ui::Label* label :
         {&m_controls.terminalUnit, &m_controls.cableUnit, &m_controls.expectUnit})
        label->setCaption(symbol);
    // Without a sensor the reading's unit goes blank, but the inputs stay as they were last shown,
    // so they do not jump while a setting is being typed.
    const std::optional<ChosenSensor>& sensor = m_settings.sensor;
    m_controls.readingUnit.setCaption(sensor ? sensor->sensor().signalUnit() : "");
    if (sensor) m_view.showInputsFor(sensor->hasJunction());
}

void DiagnosisController::build() {
    // The old rows go first, so any early return from diagnosed leaves an empty table and not the
    // rows of an earlier reading.
    m_rows = {};
    const std::string problem =
        m_settings.sensor ? diagnosed(*m_settings.sensor) : m_settings.problem;
    m_controls.status.setCaption(problem);
    m_view.showRows(m_rows);
}

// Fills m_rows and returns an empty text when the reading could be diagnosed, otherwise returns
// the reason. An empty reading also returns an empty text, but with no rows: there is nothing to
// explain yet and nothing to complain of.
std::string DiagnosisController::diagnosed(const ChosenSensor& sensor) {
    const DiagnosisControls& c = m_controls;
    const Reading reading = readField(c.reading.text());
    if (reading.kind == Reading::Kind::Empty) return {};
    if (auto problem = settingProblem(reading, translated(kReadingName))) return *problem;

    DiagnosisInput input{.unit = sensor.unit()};
    std::optional<double> low, high;
    // Only the fields that belong to the sensor are read, so a bad text left in the leads field
    // cannot stop a thermocouple's diagnosis, nor one in the terminal field a resistance sensor's.
    const std::optional<std::string> problem =
        sensor.hasJunction() ? readOptional({{c.terminal, kTerminalName, input.junction},
                                             {c.cable, kCableName, input.cable},
                                             {c.expectLow, kExpectLowName, low},
                                             {c.expectHigh, kExpectHighName, high}})
                             : readOptional({{c.leads, kLeadsName, input.leads},
                                             {c.expectLow, kExpectLowName, low},
                                             {c.expectHigh, kExpectHighName, high}});
    if (problem) return *problem;
    // An expected range needs both ends or neither. From here on low having a value means that
    // high has one too, which the next two lines rely on.
    if (low.has_value() != high.has_value()) return translated(kOneEnd);
    // Equal ends pass, so 100 to 100 is accepted as a single expected temperature.
    if (low && *low > *high) return translated(kExpectNotRising);
    if (low) input.expect = Limits{*low, *high};
    if (input.leads && *input.leads < 0) return translated(kNegativeLeads);
    // The library would refuse a temperature out of range; the field to blame is named here.
    for (const auto& [t, field, name] : {std::tuple{input.junction, &c.terminal, kTerminalName},
                                         std::tuple{input.cable, &c.cable, kCableName}}) {
        // The signal itself is not used; the call is made only to see whether the library refuses
        // the temperature. The field is read again for the refusal, so that it quotes what was
        // typed.
        try {
            sensor.sensor().junctionSignal({.junction = t, .unit = sensor.unit()});
        } catch (const OutOfRange& refused) {
            return temperatureRefusal(translated(name), readField(field->text()).text, refused,
                                      sensor.name());
        }
    }
    // Reached only when every check has passed. The flag for the plausible column is taken from
    // input.expect, so the marks appear exactly when a range was handed to diagnose.
    m_rows = tableOf(diagnose(sensor.sensor(), reading.value, input), input.expect.has_value(),
                     sensor.unit());
    return {};
}

}  // namespace kelvora::engineer
