// SPDX-License-Identifier: MIT
#include "engineer/shared/tab_builders.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "engineer/engineer_texts.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/said.h"

namespace kelvora::engineer {

// Makes and colours the widgets that the tabs share, leaving each widget to the page or parent it
// is given. The button row and the readouts come from the ui builders and are then adjusted, and a
// status line is a readout with a fixed accessible name. Its colour is set separately, each time
// its message changes kind.
std::vector<QPushButton*> createButtonRow(QWidget* page, std::span<const ui::ButtonSpec> buttons) {
    std::vector<QPushButton*> row;
    for (const ui::ButtonSpec& spec : buttons) {
        QPushButton* button = ui::createButton(page, spec);
        QPalette palette = button->palette();
        // Only the disabled group changes, so an enabled button keeps its own text colour.
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, ui::kOffText);
        button->setPalette(palette);
        row.push_back(button);
    }
    return row;
}

ui::QtLabel* createReadout(QWidget* parent, const ui::LabelSpec& spec, Phrase accessibleName) {
    ui::QtLabel* label = ui::createContractLabel(parent, spec);
    label->widget()->setWordWrap(true);
    label->widget()->setAccessibleName(ui::said(accessibleName));
    return label;
}

ui::QtLabel* createStatusLine(QWidget* page, const ui::LabelSpec& spec) {
    return createReadout(page, spec, kStatusName);
}

void colourStatus(QWidget* line, bool problem) {
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, problem ? ui::kStatusText : ui::kValueText);
    line->setPalette(palette);
}

void chainTabOrder(const QList<QWidget*>& order) {
    // Pairs are linked front to back: A, B, C gives A→B, then B→C. An empty or single-entry list
    // links nothing.
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace kelvora::engineer
