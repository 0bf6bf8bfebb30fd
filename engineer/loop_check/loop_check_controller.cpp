// SPDX-License-Identifier: MIT
#include "engineer/loop_check/loop_check_controller.h"

#include "common/fill_text.h"
#include "common/number_text.h"
#include "engineer/engineer_texts.h"
#include "engineer/number_texts.h"
#include "engineer/readouts.h"
#include "engineer/tab_texts.h"

namespace kelvora::engineer {
namespace {

// A transmitter's range every type covers, and the usual output and check points.
constexpr std::string_view kDefaultLow = "0";
constexpr std::string_view kDefaultHigh = "100";
constexpr std::string_view kDefaultOutputLow = "4";
constexpr std::string_view kDefaultOutputHigh = "20";
constexpr std::string_view kDefaultPoints = "0, 25, 50, 75, 100";
// For a point quoted in a refusal: at the two decimals of the sheet's cells, 100.001 would lose
// the digit that matters.
constexpr int kPercentDecimals = 6;

}  // namespace

LoopCheckController::LoopCheckController(LoopCheckControls controls, LoopCheckView& view,
                                         SharedSettings settings)
    : m_controls(controls), m_view(view), m_settings(std::move(settings)) {
    LoopCheckControls& c = m_controls;
    // The defaults are written before a handler is attached, so no build runs on half-filled
    // fields; the one at the end of the constructor sees them all.
    c.low.setText(kDefaultLow);
    c.high.setText(kDefaultHigh);
    c.outputLow.setText(kDefaultOutputLow);
    c.outputHigh.setText(kDefaultOutputHigh);
    c.points.setText(kDefaultPoints);
    // Added in the order of kOutputUnits, since outputUnit() turns the chosen index back into an
    // entry of that array.
    for (std::string_view unit : kOutputUnits) c.outputUnit.addItem(unit);
    c.outputUnit.setCurrentIndex(0);

    for (ui::TextField* field : {&c.low, &c.high, &c.outputLow, &c.outputHigh, &c.points})
        m_handlers += field->onChange([this] {
            if (!m_moving) build();
        });
    m_handlers += c.outputUnit.onClick([this] { build(); });
    showUnit();
    build();
}

void LoopCheckController::settingsChanged(SharedSettings settings) {
    // Read before the move below overwrites it; the conversion needs both units.
    const Unit previous = m_settings.unit;
    m_settings = std::move(settings);
    // A transmitter's range stays where it is, whatever the unit says it in.
    if (m_settings.unit != previous) {
        // Keeps the fields' handlers from building between the two writes. When 0 to 100 becomes
        // 32 to 212, a build in between would read 32 to 100.
        m_moving = true;
        // Only the range is in the window's unit; the output ends and the check points in % stay
        // as they are. A text that inOtherUnit gives nothing for is left as typed.
        for (ui::TextField* field : {&m_controls.low, &m_controls.high})
            if (const auto moved = inOtherUnit(field->text(), previous, m_settings.unit))
                field->setText(*moved);
        m_moving = false;
    }
    // Needed even when the unit is the same, as the sensor or its reference junction may have
    // changed.
    showUnit();
    build();
}

void LoopCheckController::showUnit() {
    const std::string_view symbol = unitInfo(m_settings.unit).symbol;
    m_controls.lowUnit.setCaption(symbol);
    m_controls.highUnit.setCaption(symbol);
    const bool thermocouple = m_settings.sensor && m_settings.sensor->hasJunction();
    // The terminal temperature is quoted as typed, trimmed and shortened by readField, not as a
    // converted number. With no sensor chosen, or one without a junction, the caption is cleared.
    m_controls.terminal.setCaption(
        thermocouple ? fillText(translated(kTerminalValue),
                                {{"value", readField(m_settings.junction).text}, {"unit", symbol}})
                     : std::string());
    m_view.showTerminal(thermocouple);
}

std::string_view LoopCheckController::outputUnit() const {
    const int index = m_controls.outputUnit.currentIndex();
    // Any index but 1, also one that stands for no choice, gives the first unit, so the array is
    // not read outside its bounds.
    return kOutputUnits[index == 1 ? 1 : 0];
}

// Three outcomes: a request, a problem to show, or neither while the points are still being typed,
// which leaves both the sheet and the status line empty.
LoopCheckController::Request LoopCheckController::read() const {
    const LoopCheckControls& c = m_controls;
    const std::pair<ui::TextField*, std::string> fields[] = {
        {&c.low, translated(kLowCaption)},
        {&c.high, translated(kHighCaption)},
        {&c.outputLow, translated(kOutputLowName)},
        {&c.outputHigh, translated(kOutputHighName)}};
    double values[4];
    // Stops at the first field with a problem, so the status line names one at a time, in the
    // order of the array above.
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const Reading reading = readField(fields[i].first->text());
        if (const std::optional<std::string> problem = settingProblem(reading, fields[i].second))
            return {std::nullopt, *problem};
        values[i] = reading.value;
    }
    NumberList points = readNumbers(c.points.text());
    // Tested before the silent case below: typing on at the end cannot fill the gap in "0,,100",
    // so it is reported at once.
    if (points.kind == Reading::Kind::Unfinished && points.emptyPiece)
        return {std::nullopt, translated(kEmptyPoint)};
    if (points.kind == Reading::Kind::Unfinished) return {};  // "0, 25," is still being typed
    // Empty or NotANumber is left here, and settingProblem has to have a message for both, as its
    // result is dereferenced unchecked.
    if (points.kind != Reading::Kind::Number)
        return {std::nullopt,
                *settingProblem({points.kind, 0, points.text}, translated(kPointsCaption))};
    LoopCheckRequest request;
    // The indexes follow the order of `fields` above; change the two together.
    request.low = values[0];
    request.high = values[1];
    request.outputLow = values[2];
    request.outputHigh = values[3];
    request.points = std::move(points.values);
    return {request, {}};
}

// Quotes the range and output ends as they stand in the fields, so the message matches what the
// user sees there.
std::string LoopCheckController::refusal(const LoopCheckRefused& refused) const {
    const std::string_view unit = unitInfo(m_settings.unit).symbol;
    switch (refused.reason()) {
        case LoopCheckRefused::Reason::RangeNotRising:
            return fillText(translated(kRangeNotRising),
                            {{"low", readField(m_controls.low.text()).text},
                             {"high", readField(m_controls.high.text()).text},
                             {"unit", unit}});
        case LoopCheckRefused::Reason::OutputEnds:
            return fillText(translated(kOutputEnds),
                            {{"low", readField(m_controls.outputLow.text()).text},
                             {"high", readField(m_controls.outputHigh.text()).text},
                             {"unit", outputUnit()}});
        case LoopCheckRefused::Reason::PointOutside:
            // Leaves the switch for the return below, which gives the function a result on each
            // path.
            break;
    }
    return fillText(translated(kPointOutside),
                    {{"point", shortText(refused.point(), kPercentDecimals)}});
}

void LoopCheckController::build() {
    // Emptied first, so a refusal or an unfinished entry does not leave the rows of an earlier
    // request on view.
    m_sheet = {};
    // Stands only when there is no sensor; with one, the result of read() replaces it, and an
    // empty text clears the status line.
    std::string problem = m_settings.problem;
    if (m_settings.sensor) {
        const Request read = this->read();
        problem = read.problem;
        if (read.request) {
            const ChosenSensor& sensor = *m_settings.sensor;
            try {
                // Assigned only if neither call throws, so after a refusal the sheet is still the
                // empty one from above.
                m_sheet =
                    loopSheet(sensor, *read.request, sensor.loopCheck(*read.request), outputUnit());
            } catch (const OutOfRange& refused) {
                const std::string range = fillText(
                    translated(kRange), {{"low", readField(m_controls.low.text()).text},
                                         {"high", readField(m_controls.high.text()).text}});
                problem =
                    temperatureRefusal(translated(kRangeCaption), range, refused, sensor.name());
            } catch (const LoopCheckRefused& refused) {
                problem = refusal(refused);
            }
        }
    }
    // Reached on success and refusal alike, so the status line and the sheet change together.
    m_controls.status.setCaption(problem);
    m_view.showSheet(m_sheet);
}

}  // namespace kelvora::engineer
