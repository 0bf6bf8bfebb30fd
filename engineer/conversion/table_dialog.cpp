// SPDX-License-Identifier: MIT
#include "engineer/conversion/table_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <array>
#include <utility>

#include "common/path_text.h"
#include "engineer/conversion/table_dialog_controller.h"
#include "engineer/conversion/table_texts.h"
#include "engineer/shared/tab_builders.h"
#include "engineer/shared/table_files.h"
#include "tables/export_texts.h"
#include "tables/table_file.h"
#include "ui/qt/frame_placement.h"
#include "ui/qt/qt_choice_list.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/qt_text_field.h"
#include "ui/qt/rows_progress.h"
#include "ui/qt/said.h"
#include "ui/qt/window_style.h"

namespace kelvora::engineer {
namespace {

// The dialog's layout in twips: a caption, its control and a unit a row, the status line and
// the buttons at the foot.
// clang-format off
constexpr int kWidth = 5040;  // twips
// The buttons start at 3840 and are 450 high, so they end at 4290 and leave 150 twips below them.
constexpr int kHeight = 4440;
constexpr ui::LabelSpec kKindCaption = tabCaption("TableKindCaption", {180, 255, 960, 420}, kTableKindCaption);
constexpr ui::ListSpec kKind{"TableKind", {1200, 225, 1500, 450}, ui::kChoiceFont, ui::kListBackground, ui::kGreenText, kTableKindCaption};
// The unit has only a box: its text depends on the kind of table, and the controller sets it while
// the dialog is open.
struct RangeRow {
    ui::LabelSpec caption;
    ui::FieldSpec field;
    ui::TwipsBox unit;
};
// The order start, end, step matters, because the constructor hands the fields to the controller
// by index. The rows are 540 twips apart (810, 1350, 1890), and each caption sits 15 lower than
// its field.
constexpr RangeRow kRangeRows[] = {
    {tabCaption("TableStartCaption", {180, 825, 960, 420}, kTableStartCaption), {"TableStart", {1200, 810, 2250, 420}, ui::kFieldFont, ui::kFieldBackground, {0, 0, 0}, Qt::AlignRight, kTableStartCaption}, {3510, 825, 900, 420}},
    {tabCaption("TableEndCaption", {180, 1365, 960, 420}, kTableEndCaption), {"TableEnd", {1200, 1350, 2250, 420}, ui::kFieldFont, ui::kFieldBackground, {0, 0, 0}, Qt::AlignRight, kTableEndCaption}, {3510, 1365, 900, 420}},
    {tabCaption("TableStepCaption", {180, 1905, 960, 420}, kTableStepCaption), {"TableStep", {1200, 1890, 2250, 420}, ui::kFieldFont, ui::kFieldBackground, {0, 0, 0}, Qt::AlignRight, kTableStepCaption}, {3510, 1905, 900, 420}},
};
constexpr ui::LabelSpec kFormatCaption = tabCaption("TableFormatCaption", {180, 2475, 960, 420}, kTableFormatCaption);
constexpr ui::ListSpec kFormat{"TableFormat", {1200, 2445, 2250, 450}, ui::kChoiceFont, ui::kListBackground, ui::kGreenText, kTableFormatCaption};
// The box ends at 3720, which is 120 twips above the buttons; a longer status needs the buttons
// and kHeight moved too.
constexpr ui::LabelSpec kStatus{"TableStatus", {180, 3000, 4680, 720}, {}, ui::kCaptionFont, ui::kStatusText};
// Write ends at 2100 + 1320 = 3420, 120 twips before Cancel. Cancel ends at 4860, which leaves the
// same 180 twips on the right as the captions have on the left.
constexpr ui::ButtonSpec kWrite = tabButton("TableWrite", {2100, 3840, 1320, 450}, kTableWrite);
constexpr ui::ButtonSpec kCancel = tabButton("TableCancel", {3540, 3840, 1320, 450}, kTableCancel);
// clang-format on

// A long table's progress, in the words of the export window's.
class ShownProgress : public table::RowProgress {
public:
    explicit ShownProgress(QWidget* parent)
        : m_shown(parent,
                  {"TableProgress", kTableTitle, table::kProgressLabel, table::kCancelButton}) {}
    // The answer of the shown progress goes back to the writer unchanged, so a cancel there
    // reaches writeTable as a cancelled outcome.
    bool keepGoing(std::size_t rows, std::size_t expected) override {
        return m_shown.keepGoing(rows, expected);
    }

private:
    ui::RowsProgress m_shown;
};

}  // namespace

// The controls are made first, because the controller keeps references to them and fills them in
// its own constructor. On closing, the controller member is destroyed before QDialog's destructor
// deletes the child widgets, so its handlers end while the controls still exist.
TableDialog::TableDialog(QWidget* parent, SharedSettings settings) : QDialog(parent) {
    setObjectName(QStringLiteral("TableDialog"));
    setWindowTitle(ui::said(kTableTitle));
    ui::styleWindow(this);
    setFixedSize(ui::px(kWidth), ui::px(kHeight));

    ui::QtChoiceList* kind = ui::createContractList(this, kKind);
    ui::createLabel(this, kKindCaption)->setBuddy(kind->widget());
    std::array<ui::QtTextField*, 3> fields{};
    std::array<ui::Label*, 3> units{};
    // Field, caption and unit are made from one row of kRangeRows, so that index i means the same
    // row in both arrays.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const RangeRow& row = kRangeRows[i];
        fields[i] = ui::createContractField(this, row.field);
        ui::createLabel(this, row.caption)->setBuddy(fields[i]->widget());
        units[i] =
            ui::createContractLabel(this, {"", row.unit, {}, ui::kCaptionFont, ui::kCaptionText});
    }
    ui::QtChoiceList* format = ui::createContractList(this, kFormat);
    ui::createLabel(this, kFormatCaption)->setBuddy(format->widget());
    ui::QtLabel* status = createStatusLine(this, kStatus);
    QPushButton* write = ui::createButton(this, kWrite);
    QPushButton* cancel = ui::createButton(this, kCancel);
    // Enter in a field then presses this button.
    write->setDefault(true);
    chainTabOrder({kind->widget(), fields[0]->widget(), fields[1]->widget(), fields[2]->widget(),
                   format->widget(), write, cancel});

    // The settings are moved from here, so nothing below may read them. They must hold a sensor,
    // which the controller uses at once.
    m_controller = std::make_unique<TableDialogController>(
        TableDialogControls{*kind, *fields[0], *fields[1], *fields[2], units, *format, *status},
        std::move(settings));
    // The local button named write hides the member function, hence the explicit this.
    connect(write, &QPushButton::clicked, this, [this] { this->write(); });
    // Rejecting leaves m_outcome empty, which tells the caller that there is nothing to say of a
    // table.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    if (parent) ui::fitOnScreenOf(*this, *parent);
    kind->widget()->setFocus();
}

// Defined here, where TableDialogController is a complete type: the header only declares it, and
// unique_ptr cannot delete it there.
TableDialog::~TableDialog() = default;

// The table is checked before the file is asked for, so that a refused range is said here,
// where it can be mended.
void TableDialog::write() {
    const std::optional<PlannedTable> table = m_controller->plan();
    // The controller has already put the reason on the status line, and the dialog stays open.
    if (!table) return;
    // The suggested name is split at its last dot, so a dot within it survives: "a_0.5.csv" would
    // give "a_0.5" and "csv".
    const QFileInfo suggested(QString::fromStdString(table->fileName));
    const bool csv = table->layout.format == table::TableFormat::Csv;
    const std::optional<QString> path =
        askFileName(this, suggested.completeBaseName(), suggested.suffix(),
                    ui::said(csv ? kTableCsvFilter : kTableGbkFilter));
    // Leaving the file question without a name returns to the dialog with the range as typed.
    if (!path) return;
    table::DiskTableFile file(pathFromUtf8(path->toStdString()),
                              table::encodingOf(table->layout.format));
    ShownProgress progress(this);
    // The path with native separators is only for the message; the file itself was opened from the
    // path as Qt gave it.
    const WrittenTable written =
        writeTable(*table, file, QDir::toNativeSeparators(*path).toStdString(), &progress);
    // The dialog stays open with the reason on its status line and m_outcome still empty, so the
    // user can name another file.
    if (written.refused) return m_controller->refused(written.said);
    // The outcome is stored before accept() closes the dialog, so whoever is told of the closing
    // can already read it. A cancelled or failed table ends here as well, with its own words.
    m_outcome = written.said;
    accept();
}

}  // namespace kelvora::engineer
