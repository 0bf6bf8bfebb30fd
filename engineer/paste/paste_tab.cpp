// SPDX-License-Identifier: MIT
#include "engineer/paste/paste_tab.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>
#include <limits>

#include "engineer/engineer_texts.h"
#include "engineer/shared/sheet_table.h"
#include "engineer/shared/tab_builders.h"
#include "engineer/shared/table_files.h"
#include "engineer/shared/text_table_model.h"
#include "engineer/tab_texts.h"
#include "ui/qt/palette.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/qt_option_group.h"
#include "ui/qt/said.h"
#include "ui/qt/window_style.h"

namespace kelvora::engineer {
namespace {

// The tab's layout in twips, from the page's top-left corner: the direction, the buttons and
// the progress, the table, the status line. The look is the window's.
// clang-format off
constexpr ui::LabelSpec kDirectionCaptionSpec = tabCaption("DirectionCaption", {120, 150, 720, 360}, kDirectionCaption);
// One box for each option, in the order of PasteDirection: the controller selects and reads an
// option by the enum's number.
constexpr ui::TwipsBox kDirectionBoxes[] = {{840, 150, 1800, 360}, {2760, 150, 1800, 360}};

// The constructor picks the buttons out by position, so a change of order here needs the same
// change there.
constexpr ui::ButtonSpec kButtons[] = {
    tabButton("Paste", {120, 600, 1200, 450}, kPasteCaption),
    tabButton("PasteCopy", {1440, 600, 1200, 450}, kCopyCaption),
    tabButton("PasteSaveCsv", {2760, 600, 1500, 450}, kSaveCsvCaption),
    tabButton("Cancel", {4380, 600, 1200, 450}, kCancelCaption),
};
// It starts 120 twips after the cancel button, which ends at 4380 + 1200 = 5580, and ends at 5700
// + 4185 = 9885, level with the table's right edge at 120 + 9765.
constexpr ui::TwipsBox kProgressBox{5700, 645, 4185, 360};

constexpr ui::TwipsBox kTable{120, 1200, 9765, 4980};
// Columns but the last, which takes the rest: 行号, the input, 参考端温度, the result.
constexpr int kColumnWidths[] = {900, 1500, 1350, 1350};
// How far the paste went: the lines that failed have their reasons in the table.
constexpr ui::LabelSpec kStatus{"PasteStatus", {120, 6300, 9765, 600}, {}, ui::kCaptionFont, ui::kValueText};
// clang-format on

}  // namespace

// The widgets, the model and the timer are set up first and the controller after them, because its
// constructor already calls showTable, showProgress, showRunning and showProblem.
PasteTab::PasteTab(QSize size, SharedSettings settings) : TabPage(size, "PastePage") {
    const QWidget* directionCaption = ui::createLabel(this, kDirectionCaptionSpec);
    auto* direction =
        new ui::QtOptionGroup(this, QStringLiteral("Direction"),
                              {translated(kDirections[0]), translated(kDirections[1])});
    const QWidget* before = directionCaption;
    // Room is made pair by pair from the left: the caption with the first option, then the first
    // option with the second.
    for (int i = 0; i < direction->count(); ++i) {
        QRadioButton* option = direction->button(i);
        option->setGeometry(kDirectionBoxes[i].rect());
        ui::styleOption(option, ui::kChoiceFont, ui::kGreenText);
        ui::makeRoom(before, option, ui::Yield::Move);
        before = option;
    }

    const std::vector<QPushButton*> buttons = createButtonRow(this, kButtons);
    // The positions follow kButtons.
    m_paste = buttons[0];
    m_copy = buttons[1];
    m_saveCsv = buttons[2];
    m_cancel = buttons[3];
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_progress->setAccessibleName(ui::said(kProgressName));
    m_progress->setGeometry(kProgressBox.rect());
    m_progress->setFont(ui::font(ui::kFieldFont));

    auto* table = new SheetTable(this, "PasteTable", kPasteTab, kTable);
    table->horizontalHeader()->setStretchLastSection(true);
    // Every row as high as the first: the view never measures a million of them.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_model = table->textModel();
    // A heading longer than its column, in a language with longer words, widens it.
    connect(m_model, &QAbstractItemModel::modelReset, table, [table] {
        // The widths go by position. Without a junction column, position 2 is the result and
        // position 3 the reason, which as the last section stretches whatever width is set here.
        for (int column = 0; column < int(std::size(kColumnWidths)); ++column)
            table->setColumnWidth(column,
                                  std::max(ui::px(kColumnWidths[column]),
                                           table->horizontalHeader()->sectionSizeHint(column)));
    });

    ui::QtLabel* status = createStatusLine(this, kStatus);
    m_status = status->widget();

    chainTabOrder(
        {direction->button(0), direction->button(1), m_paste, m_copy, m_saveCsv, m_cancel, table});

    // A timer with interval 0 fires whenever the event loop has worked through its waiting events,
    // so clicks and repaints get their turn between slices.
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, [this] { m_controller->convertSome(); });
    // m_controller is still null while the controller's constructor calls back into this page, so
    // those callbacks must not use it unchecked.
    m_controller = std::make_unique<PasteController>(PasteControls{*direction, *status}, *this,
                                                     std::move(settings));
    connect(m_paste, &QPushButton::clicked, this, &PasteTab::paste);
    connect(new QShortcut(QKeySequence::Paste, this), &QShortcut::activated, this,
            &PasteTab::paste);
    connect(m_copy, &QPushButton::clicked, this, &PasteTab::copy);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &PasteTab::copy);
    connect(m_saveCsv, &QPushButton::clicked, this, &PasteTab::saveCsv);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_controller->cancel(); });
}

// m_controller is declared last and so destroyed first, while the timer and the PasteView base it
// calls still exist.
PasteTab::~PasteTab() = default;

bool PasteTab::cancelRunning() {
    if (!m_controller->running()) return false;
    m_controller->cancel();
    return true;
}

void PasteTab::settingsChanged(SharedSettings settings) {
    m_controller->settingsChanged(std::move(settings));
}

// The table starts with no rows shown; showRows uncovers them as slices finish.
void PasteTab::showTable(const TextTable& table) {
    m_model->setTable(table, 0);
    // PasteController::start() calls showTable before it updates its running flag, so this result
    // may be provisional. The showRunning call at the end of start() settles the buttons.
    enableActions();
}

// The buttons need no update here: copying and saving stay off during a run, and
// showRunning(false) comes after the last rows.
void PasteTab::showRows(int count) { m_model->showRows(count); }

void PasteTab::showProgress(std::size_t done, std::size_t total) {
    // A bar's range is an int; a paste of more lines than that moves it in steps.
    const std::size_t scale = total / std::size_t(std::numeric_limits<int>::max()) + 1;
    // A total of 3,000,000,000 gives a scale of 2 and a range up to 1,500,000,000. Dividing both
    // counts by the same scale lets the bar reach its end exactly when done equals total. The
    // maximum is at least 1, because Qt shows a range of 0 to 0 as a busy indicator.
    m_progress->setRange(0, int(std::max<std::size_t>(total / scale, 1)));
    m_progress->setValue(int(done / scale));
}

// Starting the timer is what drives convertSome. The last slice or a cancel comes back here
// through finish() and stops it.
void PasteTab::showRunning(bool running) {
    if (running)
        m_slices.start();
    else
        m_slices.stop();
    enableActions();
}

void PasteTab::showProblem(bool problem) { colourStatus(m_status, problem); }

void PasteTab::enableActions() {
    // The null check serves the calls made while the controller is being constructed.
    const bool running = m_controller && m_controller->running();
    const bool rows = m_model->rowCount() > 0;
    m_copy->setEnabled(!running && rows);
    m_saveCsv->setEnabled(!running && rows);
    m_cancel->setEnabled(running);
}

// toStdString gives UTF-8, which the column's byte offsets and its search for the wide comma work
// on. A clipboard without text gives an empty string, which the controller reports.
void PasteTab::paste() { m_controller->paste(QGuiApplication::clipboard()->text().toStdString()); }

void PasteTab::copy() {
    const TextTable& table = m_controller->table();
    // The shortcut gets here even when the button is disabled, so the conditions of enableActions
    // are tested again.
    if (m_controller->running() || table.rowCount() == 0) return;
    const QString copied = copyTable(table);
    // The line may still be red from a column in which nothing converted.
    showProblem(false);
    // This replaces the controller's outcome on the status line until the controller next reports.
    m_status->setText(copied);
}

void PasteTab::saveCsv() {
    const TextTable& table = m_controller->table();
    if (m_controller->running() || table.rowCount() == 0) return;
    // Without a file name nothing is written and the status line stays as it was.
    if (const std::optional<QString> path =
            askFileName(this, QString::fromStdString(m_controller->fileName()),
                        QStringLiteral("csv"), ui::said(kCsvFilter))) {
        const Saved saved = saveFile(*path, csvFile(table));
        // A failed save shows its own message in the problem colour; the table is untouched and
        // can be saved again.
        showProblem(!saved.saved);
        m_status->setText(saved.status);
    }
}

}  // namespace kelvora::engineer
