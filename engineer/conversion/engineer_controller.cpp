// SPDX-License-Identifier: MIT
#include "engineer/conversion/engineer_controller.h"

#include <algorithm>
#include <cmath>

#include "common/fill_text.h"
#include "common/fixed_format.h"
#include "common/number_text.h"
#include "engineer/engineer_texts.h"
#include "engineer/number_texts.h"
#include "engineer/readouts.h"

namespace kelvora::engineer {
namespace {

constexpr std::size_t kCurvePoints = 401;
// Of a coefficient that follows from α, δ and β: as many as a certificate gives, and more.
constexpr int kDerivedDigits = 12;

}  // namespace

// Fills the lists and restores the remembered settings, then attaches the handlers, then chooses
// the type, which fills what depends on it and converts for the first time. From there a typed
// temperature or signal only runs `convert`, while a changed setting runs `refresh`, which
// rebuilds m_setup, redraws the curve, converts and tells the other tabs. m_handedOn and m_unit
// are taken from the member because the parameter has been moved from, so m_remembered has to be
// declared before them.
EngineerController::EngineerController(EngineerControls controls, EngineerView& view,
                                       Remembered remembered, std::string_view thermocouple)
    : m_controls(controls),
      m_view(view),
      m_remembered(std::move(remembered)),
      m_handedOn(m_remembered),
      m_types(types()),
      m_unit(m_remembered.unit) {
    EngineerControls& c = m_controls;
    std::string_view family = "\x01";  // no family's
    for (std::string_view name : m_types) {
        const std::string_view next = Sensor::find(name)->family();
        // A heading goes in wherever the family changes, so types of one family have to be
        // adjacent in m_types. Types without a family get none.
        if (next != family && !next.empty()) c.type.addHeading(familyCaption(next));
        family = next;
        // `typeName` uses the list's index directly in m_types, so items are added in that order
        // and headings must not count.
        c.type.addItem(name);
    }
    for (const UnitInfo& info : kUnits) c.unit.addItem(info.symbol);
    // The list follows the order of kUnits; `unitChosen` turns the index back into a unit the same
    // way.
    const auto unitIndex = std::find_if(kUnits.begin(), kUnits.end(),
                                        [this](const UnitInfo& u) { return u.unit == m_unit; });
    c.unit.setCurrentIndex(int(unitIndex - kUnits.begin()));
    c.exact.setChecked(m_remembered.exact);
    write(c.junction, m_remembered.junction);
    c.temperatureUnit.setCaption(unitSymbol());
    c.junctionUnit.setCaption(unitSymbol());
    for (const Phrase& wiring : kWirings) c.wiring.addItem(translated(wiring));
    c.wiring.setCurrentIndex(int(kWirings.size()) - 1);  // four wires: nothing to take off
    write(c.leadResistance, "0");
    write(c.mismatch, "0");

    m_handlers += c.type.onClick([this] { typeChosen(); });
    m_handlers += c.unit.onClick([this] { unitChosen(); });
    m_handlers += c.toleranceClass.onClick([this] { classChosen(); });
    // The choice of inverse changes neither the sensor nor its curve, so no `refresh`; but it is
    // part of the shared settings, so the other tabs are told.
    m_handlers += c.exact.onClick([this] {
        convert();
        sharedChanged();
        remember();
    });
    m_handlers += c.temperature.onChange([this] { typed(Input::Temperature); });
    m_handlers += c.signal.onChange([this] { typed(Input::Signal); });
    m_handlers += c.junction.onChange([this] { settingChanged(); });
    for (int i = 0; i < int(c.coefficients.size()); ++i)
        m_handlers += c.coefficients[std::size_t(i)]->onChange([this, i] { coefficientTyped(i); });
    m_handlers += c.alphaDeltaBeta.onChange([this] { alphaDeltaBetaTyped(); });
    m_handlers += c.wiring.onClick([this] { settingChanged(); });
    m_handlers += c.leadResistance.onChange([this] { settingChanged(); });
    m_handlers += c.mismatch.onChange([this] { settingChanged(); });
    // The construction enters only the tolerance text, and is not among the things `remember`
    // stores.
    m_handlers += c.element.onClick([this] { convert(); });

    // A name not in the list falls back to the first type.
    const auto first = std::find(m_types.begin(), m_types.end(), thermocouple);
    c.type.setCurrentIndex(first == m_types.end() ? 0 : int(first - m_types.begin()));
    typeChosen();
}

// Every text the controller itself puts in a field goes through here. While m_quiet is above 0 the
// change handlers return at once; otherwise a result written to the output field would count as
// typed, and that field would become the input. It relies on setText raising its event before it
// returns.
void EngineerController::write(ui::TextField& field, std::string_view text) {
    ++m_quiet;
    field.setText(text);
    --m_quiet;
}

// Needs a chosen type, since the index goes into m_types unchecked; the constructor selects one
// before the first call.
std::string_view EngineerController::typeName() const {
    return m_types[std::size_t(m_controls.type.currentIndex())];
}

Inverse EngineerController::inverse() const {
    return m_controls.exact.isChecked() ? Inverse::Exact : Inverse::Standard;
}

// Nothing for a type without classes, whose list is left at index -1.
std::optional<std::string_view> EngineerController::chosenClass() const {
    const int index = m_controls.toleranceClass.currentIndex();
    if (index < 0 || index >= int(m_classes.size())) return std::nullopt;
    return m_classes[std::size_t(index)];
}

// Wire-wound stands in where the type offers no constructions, and before the list is first
// filled.
Element EngineerController::chosenElement() const {
    const int index = m_controls.element.currentIndex();
    if (index < 0 || index >= int(m_elements.size())) return Element::WireWound;
    return m_elements[std::size_t(index)];
}

// The type's facts are stored before the lists are filled, because `fillClasses` reads
// m_thermocouple and `fillCoefficients` reads m_coefficientNames and m_cvd. `refresh` comes last,
// since it reads the fields filled here.
void EngineerController::typeChosen() {
    const Sensor sensor = *Sensor::find(typeName());
    // A reading in mV means nothing in Ω: the temperature it gave becomes the input.
    if (sensor.hasJunction() != m_thermocouple && m_input == Input::Signal)
        m_input = Input::Temperature;
    m_thermocouple = sensor.hasJunction();
    m_coefficientNames = sensor.coefficientNames();
    // Any type with coefficients can be calibrated; m_cvd is the narrower case that also has the
    // α, δ, β entry.
    m_calibrates = !m_coefficientNames.empty();
    m_cvd = sensor.takesCalibration();
    // The standard sensor's range, in °C. It serves the curve's temperature axis as long as the
    // settings make no sensor.
    m_range = sensor.temperatureRange();

    m_view.showSettings(m_thermocouple ? Settings::Junction
                        : m_calibrates ? Settings::Calibration
                                       : Settings::None);
    m_controls.signalName.setCaption(translated(signalCaption(m_thermocouple)));
    m_signalUnit = sensor.signalUnit();
    m_controls.signalUnit.setCaption(m_signalUnit);
    fillClasses(sensor.toleranceClasses());
    fillElements(sensor.elements());
    m_view.showLeads(sensor.takesLeads());
    if (m_calibrates) fillCoefficients();
    refresh();
}

// One class is remembered for thermocouples and one for the other types. Falling back to the first
// class here does not overwrite the remembered one, which only `classChosen` does: going to a type
// without that class and back finds it again.
void EngineerController::fillClasses(const std::vector<std::string_view>& classes) {
    m_classes = classes;
    ui::ChoiceList& list = m_controls.toleranceClass;
    list.clear();
    for (std::string_view cls : m_classes) list.addItem(classCaption(cls));
    const std::string& kept =
        m_thermocouple ? m_remembered.thermocoupleClass : m_remembered.platinumClass;
    const auto found = std::find(m_classes.begin(), m_classes.end(), kept);
    list.setCurrentIndex(m_classes.empty()          ? -1
                         : found == m_classes.end() ? 0
                                                    : int(found - m_classes.begin()));
}

// The constructions in the order the library gives them, wire-wound first; the list keeps the
// one chosen where the type has it.
void EngineerController::fillElements(const std::vector<Element>& elements) {
    // Read before m_elements is replaced, as the list's index still refers to the old elements.
    // After a type with no constructions this gives wire-wound, so an earlier choice does not
    // survive the detour.
    const Element kept = chosenElement();
    m_elements = elements;
    ui::ChoiceList& list = m_controls.element;
    list.clear();
    for (const Element element : m_elements)
        list.addItem(translated(kElements[std::size_t(element)]));
    const auto found = std::find(m_elements.begin(), m_elements.end(), kept);
    list.setCurrentIndex(m_elements.empty()          ? -1
                         : found == m_elements.end() ? 0
                                                     : int(found - m_elements.begin()));
    m_view.showElements(!m_elements.empty());
}

// As texts, because `remember` compares them with the fields' texts to tell whether a set is the
// type's own.
std::vector<std::string> EngineerController::standardCoefficients() const {
    std::vector<std::string> texts;
    for (double value : Sensor::find(typeName())->coefficientValues())
        texts.push_back(exactText(value));
    return texts;
}

// The texts as they stand, even unfinished ones, so that a set is remembered exactly as typed.
std::vector<std::string> EngineerController::typedCoefficients() const {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < m_coefficientNames.size(); ++i)
        texts.push_back(m_controls.coefficients[i]->text());
    return texts;
}

// The type's remembered set, else its own; a certificate's α, δ, β belong to another sensor.
// The rows are laid out from the names and units the library gives.
void EngineerController::fillCoefficients() {
    const Sensor standard = *Sensor::find(typeName());
    const std::vector<std::string_view> units = standard.coefficientUnits();
    // Runs over all the rows, not just this type's, so that captions left by a type with more
    // coefficients are blanked.
    for (std::size_t i = 0; i < kMostCoefficients; ++i) {
        const bool shown = i < m_coefficientNames.size();
        m_controls.coefficientNames[i]->setCaption(shown ? m_coefficientNames[i] : "");
        m_controls.coefficientUnits[i]->setCaption(shown ? coefficientUnitText(units[i]) : "");
    }
    const auto kept = m_remembered.calibrations.find(typeName());
    const std::vector<std::string> texts =
        kept != m_remembered.calibrations.end() ? kept->second : standardCoefficients();
    // Written quietly: a change taken for typing would refresh and remember a set that is only
    // half filled in.
    for (std::size_t i = 0; i < kMostCoefficients; ++i)
        write(*m_controls.coefficients[i], i < texts.size() ? texts[i] : "");
    write(m_controls.alphaDeltaBeta, "");
    m_view.showCoefficients(m_coefficientNames.size(), m_cvd);
}

// Converts the texts the user gave, then refreshes, because the sensor in m_setup and the curve
// are made for one unit.
void EngineerController::unitChosen() {
    const Unit previous = m_unit;
    m_unit = kUnits[std::size_t(m_controls.unit.currentIndex())].unit;
    // The junction is where the terminals are, and a temperature typed in where the sensor
    // is, whatever the unit says them in.
    const auto keep = [&](ui::TextField& field) {
        // A text that cannot be converted stays as it is.
        if (const std::optional<std::string> moved = inOtherUnit(field.text(), previous, m_unit))
            write(field, *moved);
    };
    keep(m_controls.junction);
    // When the signal is the input, the temperature is a result, and `refresh` writes it anew in
    // the new unit.
    if (m_input == Input::Temperature) keep(m_controls.temperature);
    m_controls.temperatureUnit.setCaption(unitSymbol());
    m_controls.junctionUnit.setCaption(unitSymbol());
    refresh();
    remember();
}

// The class changes only the tolerance, so converting again is enough: neither the sensor nor the
// shared settings contain it.
void EngineerController::classChosen() {
    const std::optional<std::string_view> cls = chosenClass();
    if (!cls) return;
    (m_thermocouple ? m_remembered.thermocoupleClass : m_remembered.platinumClass) =
        std::string(*cls);
    convert();
    remember();
}

// The field typed in last is the input and the other one shows the result. Neither is part of the
// set-up, so m_setup stays as it is.
void EngineerController::typed(Input input) {
    if (m_quiet > 0) return;
    m_input = input;
    convert();
}

void EngineerController::coefficientTyped(int index) {
    if (m_quiet > 0) return;
    // A, B or C typed over: the entry no longer says what they hold. R0 is not in it.
    if (index > 0) write(m_controls.alphaDeltaBeta, "");
    settingChanged();
}

// Three readable numbers overwrite A, B and C. With any other entry the coefficients stay, and
// `calibratedSetUp` decides through `settingChanged` what is shown.
void EngineerController::alphaDeltaBetaTyped() {
    if (m_quiet > 0) return;
    const ThreeNumbers entry = readThree(m_controls.alphaDeltaBeta.text());
    if (entry.kind == Reading::Kind::Number) {
        const Reading R0 = readField(m_controls.coefficients[0]->text());
        // A, B and C follow from α, δ and β alone; R0 goes through unchanged.
        const Calibration c =
            fromAlphaDeltaBeta(R0.value, entry.values[0], entry.values[1], entry.values[2]);
        // Written quietly: `coefficientTyped` would otherwise blank the entry the user is still
        // typing.
        write(*m_controls.coefficients[1], significantText(c.A, kDerivedDigits));
        write(*m_controls.coefficients[2], significantText(c.B, kDerivedDigits));
        write(*m_controls.coefficients[3], significantText(c.C, kDerivedDigits));
    }
    settingChanged();
}

void EngineerController::settingChanged() {
    if (m_quiet > 0) return;
    refresh();
    remember();
}

// With the fields back on the standard texts, `remember` finds nothing of the user's own and drops
// the type's stored set.
void EngineerController::restoreStandard() {
    if (!m_calibrates) return;
    const std::vector<std::string> texts = standardCoefficients();
    for (std::size_t i = 0; i < texts.size(); ++i) write(*m_controls.coefficients[i], texts[i]);
    write(m_controls.alphaDeltaBeta, "");
    refresh();
    remember();
}

// Gathers what the controls hold and reports it only if it differs from the last report. Callers
// can therefore call it after any change.
void EngineerController::remember() {
    m_remembered.unit = m_unit;
    m_remembered.junction = m_controls.junction.text();
    m_remembered.exact = m_controls.exact.isChecked();
    if (m_calibrates) {
        const std::vector<std::string> texts = typedCoefficients();
        // Only sets that differ from the standard are kept, and they are compared as text: 100.0
        // typed where the standard text is 100 counts as a set of the user's own. Other types'
        // sets are not touched.
        if (texts == standardCoefficients())
            m_remembered.calibrations.erase(std::string(typeName()));
        else
            m_remembered.calibrations[std::string(typeName())] = texts;
    }
    // Compared with what was last handed on, not with a copy taken here: a class chosen is
    // stored before this runs.
    if (m_remembered == m_handedOn) return;
    // Updated before the callback, so that a call to `remember` from within it does not report the
    // same state again.
    m_handedOn = m_remembered;
    if (m_onRemember) m_onRemember();
}

// A set-up holds a sensor, or the problem that prevents one, or neither while an entry is
// unfinished. The sensor is made first, as only it can tell whether leads apply.
EngineerController::Setup EngineerController::setUp() const { return withLeads(sensorSetUp()); }

EngineerController::Setup EngineerController::sensorSetUp() const {
    const Sensor standard = *Sensor::find(typeName());
    if (standard.hasJunction()) {
        const Reading junction = readField(m_controls.junction.text());
        if (const std::optional<std::string> problem =
                settingProblem(junction, translated(kJunctionCaption)))
            return {std::nullopt, *problem};
        // Called only for its exception: a junction outside the type's range is refused here,
        // under the junction's name, rather than in a later conversion. The result is not used.
        try {
            standard.junctionSignal({.junction = junction.value, .unit = m_unit});
        } catch (const OutOfRange& refused) {
            return {std::nullopt, temperatureRefusal(translated(kJunctionCaption), junction.text,
                                                     refused, standard.name())};
        }
        return {ChosenSensor(standard, junction.value, m_unit), {}};
    }
    if (!m_calibrates) return {ChosenSensor(standard, 0, m_unit), {}};
    return calibratedSetUp(standard);
}

// The α, δ, β entry is checked before the coefficients: while it cannot be read, A, B and C may
// still come from an earlier entry and would give results that do not match it. An unfinished
// entry returns neither sensor nor problem, so the results go blank without a message.
EngineerController::Setup EngineerController::calibratedSetUp(const Sensor& standard) const {
    if (m_cvd) {
        const ThreeNumbers entry = readThree(m_controls.alphaDeltaBeta.text());
        if (entry.kind == Reading::Kind::NotANumber)
            return {std::nullopt, translated(kNotThreeNumbers)};
        if (entry.kind == Reading::Kind::Unfinished) return {};
    }

    // The readings are kept beside their values because a refusal quotes the texts as typed.
    std::vector<Reading> typed;
    std::vector<double> values;
    // Stops at the first field with a problem, so past the loop `values` has one number for each
    // name, in the order of the names.
    for (std::size_t i = 0; i < m_coefficientNames.size(); ++i) {
        typed.push_back(readField(m_controls.coefficients[i]->text()));
        const std::string what =
            fillText(translated(kCoefficientSetting), {{"name", m_coefficientNames[i]}});
        if (const std::optional<std::string> problem = settingProblem(typed[i], what))
            return {std::nullopt, *problem};
        values.push_back(typed[i].value);
    }
    // Whether the numbers make a usable sensor is left to withCoefficients, which throws if they
    // do not.
    try {
        const Sensor calibrated = Sensor::withCoefficients(standard.name(), values);
        return {ChosenSensor(calibrated, 0, m_unit), {}};
    } catch (const CalibrationRefused& refused) {
        // A thermistor's R(t) falls: the words say which way it must go.
        const bool falls = standard.sensitivity(m_range.low) < 0;
        return {std::nullopt,
                calibrationRefusal(refused, m_coefficientNames, typed, m_unit, m_range, falls)};
    }
}

// The sensor's leads as the fields give them, for a type read through leads.
EngineerController::Setup EngineerController::withLeads(Setup setup) const {
    // A failed set-up passes through with its own problem, and a type not read through leads keeps
    // `leads` empty, which `convert` takes as no lead error to show.
    if (!setup.sensor || !setup.sensor->takesLeads()) return setup;
    const Reading perWire = readField(m_controls.leadResistance.text());
    const Reading mismatch = readField(m_controls.mismatch.text());
    const std::string leadName = translated(kLeadCaption);
    if (const std::optional<std::string> problem = settingProblem(perWire, leadName))
        return {std::nullopt, *problem};
    if (const std::optional<std::string> problem =
            settingProblem(mismatch, translated(kMismatchCaption)))
        return {std::nullopt, *problem};
    // The list starts at two wires: index 0 becomes 2 and the last, index 2, becomes 4. Reordering
    // kWirings would break this.
    const Leads leads{Wiring(m_controls.wiring.currentIndex() + 2), perWire.value, mismatch.value};
    try {
        // Called only for its exception; the resistance itself is not used here.
        addedResistance(leads);
    } catch (const LeadsRefused&) {  // the mismatch may be below 0; a lead may not
        return {std::nullopt, leadRefusal(leadName, perWire.text)};
    }
    setup.leads = leads;
    return setup;
}

// The order matters: the set-up gives the range, the range gives the curve's axis, and `convert`
// marks its point after the curve is drawn. The other tabs are told last, when `shared` already
// returns the new set-up.
void EngineerController::refresh() {
    m_setup = setUp();
    // A thermistor's range is one of its coefficients.
    if (m_setup.sensor) m_range = m_setup.sensor->temperatureRange();
    drawCurve();
    convert();
    sharedChanged();
}

void EngineerController::sharedChanged() {
    if (m_onSharedChange) m_onSharedChange();
}

// Carries the problem along with the sensor, so that the receiver can say why there is none. The
// junction goes as the text in its field.
SharedSettings EngineerController::shared() const {
    return {m_setup.sensor, m_setup.problem, m_unit, inverse(), m_controls.junction.text()};
}

// Axes and range are filled in even without a sensor; the curve then has no points, which the
// chart shows as an empty plot.
void EngineerController::drawCurve() {
    Curve curve;
    // m_range is in °C, while the curve and the sensor work in the chosen unit.
    curve.temperatures = convertTemperatures(m_range, Unit::Celsius, m_unit);
    curve.temperatureAxis = fillText(translated(kTemperatureAxis), {{"unit", unitSymbol()}});
    curve.signalAxis =
        fillText(translated(kSignalAxis),
                 {{"name", translated(signalCaption(m_thermocouple))}, {"unit", m_signalUnit}});
    if (m_setup.sensor) {
        const std::vector<double> t = evenlySpaced(curve.temperatures, kCurvePoints);
        std::vector<double> signal(t.size());
        // Fills an array already as long as `t`, one signal for each temperature.
        m_setup.sensor->signalsAt(t, signal);
        // Temperatures without a finite signal are left out, as a NaN would upset the chart's
        // search for the lowest and highest value. Both vectors grow together, which keeps them
        // paired.
        for (std::size_t i = 0; i < t.size(); ++i)
            if (std::isfinite(signal[i])) {
                curve.t.push_back(t[i]);
                curve.signal.push_back(signal[i]);
            }
    }
    m_view.drawCurve(curve);
}

// The note stays until the next conversion, which sets the status anew.
void EngineerController::tell(std::string_view note) { m_controls.status.setCaption(note); }

// Blanks the results but leaves the input field alone, so that the user can go on typing in it. An
// empty status means there is nothing to complain about.
void EngineerController::showNothing(const std::string& status) {
    ui::TextField& output =
        m_input == Input::Temperature ? m_controls.signal : m_controls.temperature;
    write(output, "");
    m_controls.sensitivity.setCaption("");
    m_controls.tolerance.setCaption("");
    m_controls.leadError.setCaption("");
    m_controls.status.setCaption(status);
    m_view.markPoint(std::nullopt);
}

// Each way a conversion can fail ends in `showNothing`, so no result of an earlier input stays
// beside a new one. The checks go from the settings to the typed text to the sensor's range, and
// the first that fails gives the status.
void EngineerController::convert() {
    if (!m_setup.sensor) return showNothing(m_setup.problem);
    const ChosenSensor& sensor = *m_setup.sensor;
    const bool fromTemperature = m_input == Input::Temperature;
    const Reading typed =
        readField((fromTemperature ? m_controls.temperature : m_controls.signal).text());
    if (typed.kind == Reading::Kind::NotANumber || typed.kind == Reading::Kind::Unfinished)
        return showNothing(
            fillText(typed.kind == Reading::Kind::NotANumber ? translated(kNotANumber)
                                                             : translated(kUnfinished),
                     {{"what", fromTemperature ? translated(kTemperatureCaption)
                                               : translated(signalCaption(m_thermocouple))},
                      {"text", typed.text}}));
    // What is left is a field with nothing to convert: results are cleared without a message.
    if (typed.kind != Reading::Kind::Number) return showNothing({});

    const std::optional<Leads>& leads = m_setup.leads;
    // Both start as the typed value and the conversion replaces the one that is the result; `t` is
    // in the chosen unit.
    double t = typed.value, signal = typed.value;
    try {
        if (fromTemperature)
            signal = sensor.signal(t, leads);
        else
            t = sensor.temperature(signal, inverse(), leads);
    } catch (const OutOfRange& refused) {
        return showNothing(fromTemperature
                               ? temperatureRefusal(translated(kTemperatureCaption), typed.text,
                                                    refused, sensor.name())
                               : signalRefusal(sensor, typed.text, refused,
                                               readField(m_controls.junction.text()).text));
    }
    // Only the output field is written, so the typed text keeps its form and its digits.
    if (fromTemperature)
        write(m_controls.signal, formatSignal(signal));
    else
        write(m_controls.temperature, formatTemperature(t));
    m_controls.status.setCaption("");
    // Both texts are worked out at `t`, which is known by now whichever field was typed in.
    m_controls.sensitivity.setCaption(sensitivityText(sensor, t));
    m_controls.tolerance.setCaption(toleranceText(sensor, t, chosenClass(), chosenElement()));
    m_controls.leadError.setCaption(leads ? leadErrorText(sensor, t, inverse(), *leads) : "");
    // The curve is the sensor's own: a reading through leads is marked where the sensor is.
    m_view.markPoint(leads ? pointAt(t) : CurvePoint{t, signal, pointText(sensor, t, signal)});
}

// The sensor's own signal at `t`, in the chosen unit and without leads. There is no point without
// a sensor or outside its range; the refusal is not reported, as the point is only for marking.
std::optional<CurvePoint> EngineerController::pointAt(double t) const {
    if (!m_setup.sensor) return std::nullopt;
    try {
        const double signal = m_setup.sensor->signal(t);
        return CurvePoint{t, signal, pointText(*m_setup.sensor, t, signal)};
    } catch (const OutOfRange&) {
        return std::nullopt;
    }
}

}  // namespace kelvora::engineer
