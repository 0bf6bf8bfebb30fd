// SPDX-License-Identifier: MIT
#include "engineer/paste/paste_controller.h"

#include <cstdint>
#include <limits>

#include "common/fill_text.h"
#include "engineer/tab_texts.h"

namespace kelvora::engineer {
namespace {

// Lines a slice reads and converts: a few milliseconds' work, or some tens with the exact
// inverse, so that the window answers between slices.
constexpr std::size_t kSliceLines = 20000;
// With more failures than this the status names only the first ones and gives the count of them
// all.
constexpr std::size_t kFailuresNamed = 3;

}  // namespace

// The view's methods run from inside this constructor, so the view must have its widgets and model
// before it creates the controller.
PasteController::PasteController(PasteControls controls, PasteView& view, SharedSettings settings)
    : m_controls(controls), m_view(view), m_settings(std::move(settings)) {
    m_controls.direction.select(int(PasteDirection::FromSignal));  // a logger's readings
    m_handlers += m_controls.direction.onClick([this](int) { start(); });
    // Before any paste this gives the view a table without rows, zero progress and the stopped
    // state.
    start();
}

// Whatever is selected other than FromTemperature, no selection included, counts as FromSignal.
PasteDirection PasteController::direction() const {
    return m_controls.direction.selected() == int(PasteDirection::FromTemperature)
               ? PasteDirection::FromTemperature
               : PasteDirection::FromSignal;
}

// The reference is good only until the next start(), which destroys the column; the view gets the
// new one through showTable.
const TextTable& PasteController::table() const {
    if (m_column) return *m_column;
    return m_nothing;
}

std::string PasteController::fileName() const {
    return fillText(translated(kPasteFileName),
                    {{"type", m_settings.sensor ? m_settings.sensor->name() : std::string_view()}});
}

// The text is shared and constant, so a change of direction or settings builds a new column on the
// same bytes without copying them.
void PasteController::paste(std::string text) {
    m_text = std::make_shared<const std::string>(std::move(text));
    start();
}

void PasteController::settingsChanged(SharedSettings settings) {
    m_settings = std::move(settings);
    start();
}

void PasteController::tell(const std::string& status, bool problem) {
    m_controls.status.setCaption(status);
    m_view.showProblem(problem);
}

void PasteController::start() {
    m_column.reset();
    std::string status = m_settings.problem;
    bool problem = true;
    // A row keeps where its values lie in the text in 32 bits.
    if (m_text && m_text->size() > std::numeric_limits<std::uint32_t>::max()) {
        status = translated(kTooLarge);
    } else if (m_settings.sensor) {
        // PastedColumn dereferences its text at once, so before the first paste it gets an empty
        // string rather than a null pointer. The table then has its headings but no rows.
        m_column.emplace(m_text ? m_text : std::make_shared<const std::string>(),
                         *m_settings.sensor, direction(), m_settings.inverse, m_settings.junction);
        // No paste yet is an empty, ordinary status; a paste without text is a problem; other text
        // is announced with its number of lines.
        problem = m_text && m_text->empty();
        status = !m_text   ? std::string()
                 : problem ? translated(kNoText)
                           : fillText(translated(kConverting),
                                      {{"total", std::to_string(m_column->lineCount())}});
    }
    tell(status, problem);
    m_view.showTable(table());
    // This is set before showRunning, because PasteTab reads running() back when it enables its
    // buttons.
    m_running = m_column && m_column->lineCount() > 0;
    m_view.showProgress(0, m_column ? m_column->lineCount() : 0);
    m_view.showRunning(m_running);
}

// A paste of 50,000 lines takes three calls, of 20,000, 20,000 and 10,000 lines; the third returns
// false after finish() has stopped the view.
bool PasteController::convertSome() {
    if (!m_running) return false;
    const bool more = m_column->convertMore(kSliceLines);
    // Rows can be fewer than the lines read, since blank lines make none, so the two counts are
    // reported separately.
    m_view.showRows(m_column->rowCount());
    m_view.showProgress(m_column->linesRead(), m_column->lineCount());
    if (!more) finish(false);
    return more;
}

void PasteController::cancel() {
    if (m_running) finish(true);
}

// This needs a column: both callers check m_running, which start() sets only when there is one.
void PasteController::finish(bool cancelled) {
    m_running = false;
    const PastedColumn& column = *m_column;
    std::string status = outcome();
    // The usual outcome of the lines read so far becomes one part of the longer sentence.
    if (cancelled)
        status = fillText(translated(kCancelled), {{"total", std::to_string(column.lineCount())},
                                                   {"done", std::to_string(column.linesRead())},
                                                   {"result", status}});
    tell(status, column.convertedCount() == 0);  // in red when nothing converted
    m_view.showRunning(false);
}

std::string PasteController::outcome() const {
    const PastedColumn& column = *m_column;
    if (column.rowCount() == 0) return translated(kNoLines);
    const std::string converted = std::to_string(column.convertedCount());
    if (column.failedCount() == 0)
        return fillText(translated(kAllConverted), {{"converted", converted}});
    std::string lines;
    for (std::size_t line : column.firstFailures(kFailuresNamed))
        lines += (lines.empty() ? "" : translated(kLineSeparator)) + std::to_string(line);
    return fillText(
        column.failedCount() > kFailuresNamed ? translated(kManyFailed) : translated(kSomeFailed),
        {{"converted", converted},
         {"failed", std::to_string(column.failedCount())},
         {"lines", lines}});
}

}  // namespace kelvora::engineer
