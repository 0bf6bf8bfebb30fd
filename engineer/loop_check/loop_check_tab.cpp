// SPDX-License-Identifier: MIT
#include "engineer/loop_check/loop_check_tab.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QHeaderView>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>

#include "common/fill_text.h"
#include "engineer/engineer_texts.h"
#include "engineer/loop_check/sheet_page.h"
#include "engineer/loop_check/table_columns.h"
#include "engineer/shared/sheet_table.h"
#include "engineer/shared/tab_builders.h"
#include "engineer/shared/table_files.h"
#include "engineer/shared/text_table_model.h"
#include "engineer/tab_texts.h"
#include "ui/qt/palette.h"
#include "ui/qt/qt_choice_list.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/qt_text_field.h"
#include "ui/qt/said.h"
#include "ui/qt/window_style.h"

namespace kelvora::engineer {
namespace {

// The tab's layout in twips, from the page's top-left corner: the inputs in two rows, the
// buttons, the sheet, the status line. The look is the window's.
// clang-format off
struct Input {
    // The words beside the field; createInput makes them the field's buddy, so both belong to one
    // input.
    ui::LabelSpec caption;
    ui::FieldSpec field;
};
// Fixes the look shared by the number fields, right-aligned so that digits end at the same edge; a
// field that differs, such as kPoints, is written out.
constexpr ui::FieldSpec field(const char* name, ui::TwipsBox box, Phrase accessible) {
    return {name, box, ui::kFieldFont, ui::kFieldBackground, {0, 0, 0}, Qt::AlignRight, accessible};
}

constexpr Input kLow{tabCaption("LowCaption", {120, 150, 1080, 360}, kLowCaption), field("Low", {1200, 120, 1200, 420}, kLowCaption)};
// Has no text of its own: the controller receives this label as lowUnit and puts the window's unit
// there, since the unit can change while the tab lives.
constexpr ui::LabelSpec kLowUnit{"LowUnit", {2460, 150, 600, 360}, {}, ui::kCaptionFont, ui::kCaptionText};
constexpr Input kHigh{tabCaption("HighCaption", {3180, 150, 1080, 360}, kHighCaption), field("High", {4260, 120, 1200, 420}, kHighCaption)};
constexpr ui::LabelSpec kHighUnit{"HighUnit", {5520, 150, 600, 360}, {}, ui::kCaptionFont, ui::kCaptionText};
constexpr ui::LabelSpec kTerminalCaptionSpec{"TerminalCaption", {6300, 150, 1080, 360}, kTerminalCaption, ui::kCaptionFont, ui::kCaptionText};
// Ends at 7380 + 2505 = 9885 twips, the right edge of the table below (120 + 9765).
constexpr ui::LabelSpec kTerminalSpec{"Terminal", {7380, 150, 2505, 360}, {}, ui::kCaptionFont, ui::kValueText};

constexpr Input kOutputLow{tabCaption("OutputCaption", {120, 690, 1080, 360}, kOutputCaption), field("OutputLow", {1200, 660, 900, 420}, kOutputLowName)};
constexpr ui::LabelSpec kOutputDash{"OutputDash", {2130, 690, 300, 360}, KELVORA_TR("engineer", "～"), ui::kCaptionFont, ui::kCaptionText, Qt::AlignHCenter};
constexpr ui::FieldSpec kOutputHigh = field("OutputHigh", {2460, 660, 900, 420}, kOutputHighName);
constexpr ui::ListSpec kOutputUnit{"OutputUnit", {3420, 645, 900, 450}, ui::kChoiceFont, ui::kListBackground, ui::kGreenText, kOutputUnitName};
// Written out because field() fixes right alignment, while this holds a list such as "0, 25, 50,
// 75, 100", which is read from the left.
constexpr Input kPoints{tabCaption("PointsCaption", {4500, 690, 900, 360}, kPointsCaption), {"Points", {5400, 660, 3300, 420}, ui::kFieldFont, ui::kFieldBackground, {0, 0, 0}, Qt::AlignLeft, kPointsCaption}};
constexpr ui::LabelSpec kPointsUnit{"PointsUnit", {8760, 690, 300, 360}, ui::untranslated(kPercent.data()), ui::kCaptionFont, ui::kCaptionText};

// The order matters: createButtonRow's result is indexed 0 to 3 in the constructor to connect each
// button to its action, so a button moved here must be moved there too.
constexpr ui::ButtonSpec kButtons[] = {
    tabButton("Copy", {120, 1200, 1200, 450}, kCopyCaption),
    tabButton("SaveCsv", {1440, 1200, 1500, 450}, kSaveCsvCaption),
    tabButton("Print", {3060, 1200, 1200, 450}, kPrintCaption),
    tabButton("SavePdf", {4380, 1200, 1500, 450}, kSavePdfCaption),
};

// Ends at 1800 + 4380 = 6180 twips, which leaves 120 above the status line at 6300; a taller table
// needs the status line moved as well.
constexpr ui::TwipsBox kTable{120, 1800, 9765, 4380};
constexpr ui::LabelSpec kStatus{"LoopStatus", {120, 6300, 9765, 600}, {}, ui::kCaptionFont, ui::kStatusText};
// clang-format on

ui::QtTextField* createInput(QWidget* page, const Input& input) {
    // The field comes first because both makeRoom and setBuddy below need its widget.
    ui::QtTextField* text = ui::createContractField(page, input.field);
    ui::ClickLabel* caption = ui::createLabel(page, input.caption);
    ui::makeRoom(caption, text->widget(), ui::Yield::Narrow);
    caption->setBuddy(text->widget());
    return text;
}

}  // namespace

// Builds the controls first and the controller after them, because the controller takes references
// to the controls and this tab as its view. showSheet and showTerminal use m_table, m_actions,
// m_status and the terminal labels, so these must be set before the controller exists.
LoopCheckTab::LoopCheckTab(QSize size, SharedSettings settings) : TabPage(size, "LoopPage") {
    ui::QtTextField* low = createInput(this, kLow);
    ui::QtLabel* lowUnit = ui::createContractLabel(this, kLowUnit);
    ui::QtTextField* high = createInput(this, kHigh);
    ui::QtLabel* highUnit = ui::createContractLabel(this, kHighUnit);
    m_terminalCaption = ui::createLabel(this, kTerminalCaptionSpec);
    ui::QtLabel* terminal = ui::createContractLabel(this, kTerminalSpec);
    m_terminal = terminal->widget();
    // The caption is a separate label, so the value is given the same words as its accessible
    // name.
    m_terminal->setAccessibleName(ui::said(kTerminalCaption));

    ui::QtTextField* outputLow = createInput(this, kOutputLow);
    ui::createLabel(this, kOutputDash);
    ui::QtTextField* outputHigh = ui::createContractField(this, kOutputHigh);
    ui::QtChoiceList* outputUnit = ui::createContractList(this, kOutputUnit);
    ui::QtTextField* points = createInput(this, kPoints);
    ui::createLabel(this, kPointsUnit);

    m_actions = createButtonRow(this, kButtons);
    auto* table = m_table = new SheetTable(this, "LoopTable", kLoopTab, kTable);
    ui::QtLabel* status = createStatusLine(this, kStatus);
    m_status = status->widget();

    // The inputs in reading order, then the buttons and the sheet.
    QList<QWidget*> order{low->widget(),        high->widget(),       outputLow->widget(),
                          outputHigh->widget(), outputUnit->widget(), points->widget()};
    for (QPushButton* action : m_actions) order << action;
    order << table;
    chainTabOrder(order);

    // The controller holds references to the controls. As a member it is destroyed before the
    // TabPage base, whose destructor deletes the child widgets.
    m_controller = std::make_unique<LoopCheckController>(
        LoopCheckControls{*low, *high, *outputLow, *outputHigh, *outputUnit, *points, *lowUnit,
                          *highUnit, *terminal, *status},
        *this, std::move(settings));
    // The indices follow the order of kButtons.
    connect(m_actions[0], &QPushButton::clicked, this, &LoopCheckTab::copy);
    connect(m_actions[1], &QPushButton::clicked, this, &LoopCheckTab::saveCsv);
    connect(m_actions[2], &QPushButton::clicked, this, &LoopCheckTab::printOnPaper);
    connect(m_actions[3], &QPushButton::clicked, this, &LoopCheckTab::savePdf);
    // Ctrl+C copies the sheet, outside a field, which copies its own text.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            &LoopCheckTab::copy);
}

LoopCheckTab::~LoopCheckTab() = default;

void LoopCheckTab::settingsChanged(SharedSettings settings) {
    m_controller->settingsChanged(std::move(settings));
}

// Works from its argument and not through m_controller, which is still null while the controller
// is being constructed. A sheet without rows empties the table and disables the four actions.
void LoopCheckTab::showSheet(const LoopSheet& sheet) {
    colourStatus(m_status, true);  // the controller's words, on every new sheet, are refusals
    m_table->textModel()->setTable(sheet.table, sheet.table.rowCount());
    // A hidden table may not have its final width yet, so showEvent does the fitting then.
    if (isVisible()) fitColumns(m_table);
    for (QPushButton* action : m_actions) action->setEnabled(sheet.table.rowCount() > 0);
}

void LoopCheckTab::showEvent(QShowEvent* event) {
    TabPage::showEvent(event);
    fitColumns(m_table);
}

// The caption and its value are two labels and must be switched together, or one would stand alone
// on the page.
void LoopCheckTab::showTerminal(bool shown) {
    m_terminalCaption->setVisible(shown);
    m_terminal->setVisible(shown);
}

// Writes to the same label that the controller holds as its status, so an action's news and a
// refusal replace each other there; the flag only picks the colour.
void LoopCheckTab::tell(const QString& status, bool problem) {
    colourStatus(m_status, problem);
    m_status->setText(status);
}

void LoopCheckTab::copy() {
    const TextTable& table = m_controller->sheet().table;
    // The Ctrl+C shortcut gets here even when the buttons are disabled, so the empty sheet is
    // turned away here too.
    if (table.rowCount() == 0) return;
    tell(copyTable(table), false);
}

// Relies on loopSheet putting the sensor's name first among the particulars: a sheet that begins
// with {"分度号", "K"} fills the name's "type" with K. Without particulars the type is left blank. It
// also serves as the print job's name.
QString LoopCheckTab::fileName() const {
    const auto& particulars = m_controller->sheet().particulars;
    return QString::fromStdString(
        fillText(translated(kSheetFileName),
                 {{"type", particulars.empty() ? "" : particulars.front().second}}));
}

void LoopCheckTab::saveCsv() {
    const TextTable& table = m_controller->sheet().table;
    if (table.rowCount() == 0) return;
    // A cancelled dialog gives no path: nothing is written and the status line keeps what it said.
    if (const std::optional<QString> path =
            askFileName(this, fileName(), QStringLiteral("csv"), ui::said(kCsvFilter))) {
        const Saved saved = saveFile(*path, csvFile(table));
        // The status text comes from saveFile for success and failure alike; only the colour
        // depends on the outcome.
        tell(saved.status, !saved.saved);
    }
}

// Shared by paper and PDF so that both give the same page. printSheet sets the A4 layout and
// margins on the device itself, so callers need not.
void LoopCheckTab::print(QPagedPaintDevice& device) const {
    printSheet(device, m_controller->sheet(), QDate::currentDate().toString(Qt::ISODate));
}

void LoopCheckTab::printOnPaper() {
    if (m_controller->sheet().table.rowCount() == 0) return;
    // The finer resolution does not change the sheet's size, since printSheet scales its
    // millimetres by the device's dots per inch.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(fileName());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The painter lives inside printSheet and has ended when this returns, so the printer state
    // read below is that of the finished job.
    print(printer);
    // Said either way: an earlier save's news would otherwise stand for the print's. The print
    // dialog may have sent it into a file.
    const std::string printerName = printer.printerName().toStdString();
    // Empty unless the job went into a file, which decides between the "saved" and the "printed"
    // message below.
    const QString file = QDir::toNativeSeparators(printer.outputFileName());
    if (printer.printerState() == QPrinter::Error)
        tell(QString::fromStdString(fillText(translated(kNotPrinted), {{"printer", printerName}})),
             true);
    else if (!file.isEmpty())
        tell(QString::fromStdString(fillText(translated(kSaved), {{"file", file.toStdString()}})),
             false);
    else
        tell(QString::fromStdString(fillText(translated(kPrinted), {{"printer", printerName}})),
             false);
}

void LoopCheckTab::savePdf() {
    if (m_controller->sheet().table.rowCount() == 0) return;
    const std::optional<QString> path =
        askFileName(this, fileName(), QStringLiteral("pdf"), ui::said(kPdfFilter));
    if (!path) return;
    // Made in memory, then written whole: a failed write leaves an earlier file as it was.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The block destroys the writer, which writes through the buffer, before pdf.data() is
        // read for the file.
        QPdfWriter writer(&pdf);
        writer.setTitle(ui::said(kSheetTitle));
        writer.setCreator(QStringLiteral("Kelvora"));
        print(writer);
    }
    const Saved saved = saveFile(*path, pdf.data());
    tell(saved.status, !saved.saved);
}

}  // namespace kelvora::engineer
