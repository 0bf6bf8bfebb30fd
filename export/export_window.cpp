// SPDX-License-Identifier: MIT
#include "export/export_window.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "export/export_progress.h"
#include "tables/export_checks.h"
#include "tables/export_outcome.h"
#include "tables/export_texts.h"
#include "tables/table_writer.h"
#include "ui/qt/caption_frame.h"
#include "ui/qt/frame_placement.h"
#include "ui/qt/palette.h"
#include "ui/qt/picture_button.h"
#include "ui/qt/said.h"
#include "ui/qt/window_style.h"

namespace kelvora::table {
namespace {

using ui::Face;
using ui::TwipsBox;

// FrmOutput's layout in twips. The two halves are alike; each frame's caption is the main
// window's selected type, set at load.
// clang-format off
constexpr int kClientWidth = 4950;
// Both frames end 15 twips inside the client area: 2520 + 2415 = 4935 of 4950 across, and 3255 of
// 3270 down. A wider half means moving the right one and changing this size with it.
constexpr int kClientHeight = 3270;

constexpr QColor kHalfCaption(0, 0, 255);
constexpr QColor kStartEndText(192, 0, 0);
constexpr QColor kStepText(255, 0, 255);
constexpr QColor kFieldText(0, 0, 0);
constexpr QColor kThermocoupleOptions(0, 64, 64);
constexpr QColor kRtdOptions(0, 64, 0);

constexpr ui::FontSpec kHalfFont{Face::Heiti, 12};
constexpr ui::FontSpec kCaptionFont{Face::Heiti, 10.5};

// These boxes are measured from the enclosing frame's corner, so both halves can share them
// although the right one starts at 2520. The field frame runs from 1200 to 1200 + 1335 = 2535,
// which leaves 105 above the button at 2640.
constexpr TwipsBox kChoiceFrame{240, 240, 1935, 975};
constexpr TwipsBox kFirstOption{240, 240, 1335, 255}, kSecondOption{240, 600, 1335, 255};
constexpr TwipsBox kFieldFrame{240, 1200, 1935, 1335};
constexpr TwipsBox kStartLabel{120, 240, 375, 255}, kStartField{600, 240, 1095, 270};
constexpr TwipsBox kEndLabel{120, 600, 375, 255}, kEndField{600, 600, 1095, 270};
constexpr TwipsBox kStepLabel{120, 960, 495, 255}, kStepField{600, 960, 1095, 270};
constexpr TwipsBox kExportButton{600, 2640, 1230, 510};

// One half as data, where position carries meaning: options[i] stands for kinds[i], and
// createHalf() reads the fields by index. Reordering one array alone would export the wrong kind
// of table or swap the typed values.
struct HalfSpec {
    ui::FrameSpec frame;
    ui::FrameSpec choiceFrame;
    ui::OptionSpec options[2];
    TableKind kinds[2];
    ui::FrameSpec fieldFrame;
    ui::LabelSpec labels[3];
    ui::FieldSpec fields[3];  // start, end, step
    ui::PictureSpec button;
};

constexpr HalfSpec kThermocoupleHalf{
    {"Frame4", {0, 0, 2415, 3255}, {}, kHalfFont, kHalfCaption},
    {"Frame6", kChoiceFrame},
    {{"Option2_0", kFirstOption, KELVORA_TR("ExportWindow", "E(t)分度表"), kCaptionFont, kThermocoupleOptions},
     {"Option2_1", kSecondOption, KELVORA_TR("ExportWindow", "t(E)分度表"), kCaptionFont, kThermocoupleOptions}},
    {TableKind::EmfByTemperature, TableKind::TemperatureByEmf},
    {"Frame5", kFieldFrame},
    {{"Label6", kStartLabel, KELVORA_TR("ExportWindow", "起点"), kCaptionFont, kStartEndText},
     {"Label5", kEndLabel, KELVORA_TR("ExportWindow", "终点"), kCaptionFont, kStartEndText},
     {"Label4", kStepLabel, KELVORA_TR("ExportWindow", "步进"), kCaptionFont, kStepText}},
    {{"Text4", kStartField, kHalfFont, ui::kFieldBackground, kFieldText, Qt::AlignLeft, KELVORA_TR("ExportWindow", "热电偶 起点")},
     {"Text5", kEndField, kHalfFont, ui::kFieldBackground, kFieldText, Qt::AlignLeft, KELVORA_TR("ExportWindow", "热电偶 终点")},
     {"Text6", kStepField, kHalfFont, ui::kFieldBackground, kFieldText, Qt::AlignLeft, KELVORA_TR("ExportWindow", "热电偶 步进")}},
    {"Image2", kExportButton, ":/pictures/export_button.svg", true},
};

constexpr HalfSpec kRtdHalf{
    {"Frame1", {2520, 0, 2415, 3255}, {}, kHalfFont, kHalfCaption},
    {"Frame2", kChoiceFrame},
    {{"Option1_0", kFirstOption, KELVORA_TR("ExportWindow", "R(t)分度表"), kCaptionFont, kRtdOptions},
     {"Option1_1", kSecondOption, KELVORA_TR("ExportWindow", "t(R)分度表"), kCaptionFont, kRtdOptions}},
    {TableKind::ResistanceByTemperature, TableKind::TemperatureByResistance},
    {"Frame3", kFieldFrame},
    {{"Label1", kStartLabel, KELVORA_TR("ExportWindow", "起点"), kCaptionFont, kStartEndText},
     {"Label2", kEndLabel, KELVORA_TR("ExportWindow", "终点"), kCaptionFont, kStartEndText},
     {"Label3", kStepLabel, KELVORA_TR("ExportWindow", "步进"), kCaptionFont, kStepText}},
    {{"Text1", kStartField, kHalfFont, ui::kFieldBackground, kFieldText, Qt::AlignLeft, KELVORA_TR("ExportWindow", "热电阻 起点")},
     {"Text2", kEndField, kHalfFont, ui::kFieldBackground, kFieldText, Qt::AlignLeft, KELVORA_TR("ExportWindow", "热电阻 终点")},
     {"Text3", kStepField, kHalfFont, ui::kFieldBackground, kFieldText, Qt::AlignLeft, KELVORA_TR("ExportWindow", "热电阻 步进")}},
    {"Image1", kExportButton, ":/pictures/export_button.svg", true},
};
// clang-format on

struct BuiltHalf {
    ExportWindow::Half half;
    // Needed only to connect clicked(), so it stays out of Half, which the window keeps for
    // reading the input.
    ui::PictureButton* button;
};

BuiltHalf createHalf(QWidget* window, const HalfSpec& spec) {
    ExportWindow::Half half;
    half.frame = ui::createFrame(window, spec.frame);
    // Qt makes radio buttons exclusive among siblings, so each half's pair has a parent of its
    // own. Under one shared parent, choosing a table on the left would clear the choice on the
    // right.
    QGroupBox* choice = ui::createFrame(half.frame, spec.choiceFrame);
    half.first = ui::createOption(choice, spec.options[0]);
    // This pointer is not kept: of two exclusive options, the first being unchecked means this one
    // is chosen.
    ui::createOption(choice, spec.options[1]);
    // Without a preset choice neither option would be checked, and exportFrom() would take that
    // for the second kind.
    half.first->setChecked(true);
    half.firstKind = spec.kinds[0];
    half.secondKind = spec.kinds[1];

    QGroupBox* fields = ui::createFrame(half.frame, spec.fieldFrame);
    for (const ui::LabelSpec& label : spec.labels) ui::createLabel(fields, label);
    half.start = ui::createField(fields, spec.fields[0]);
    half.end = ui::createField(fields, spec.fields[1]);
    half.step = ui::createField(fields, spec.fields[2]);
    ui::PictureButton* button = ui::createPicture(half.frame, spec.button);
    button->setAccessibleName(
        ui::said(KELVORA_TR("ExportWindow", "导出")));  // the word the picture shows
    return {half, button};
}

}  // namespace

// The model and the message box are held by reference and must outlive the window. `directory`
// must hold a function, since write() calls it untested, once for each export and not here.
ExportWindow::ExportWindow(ConverterModel& model, ui::MessageBox& messageBox, QWidget* parent,
                           DirectoryChoice directory)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::CustomizeWindowHint),
      m_model(model),
      m_messageBox(messageBox),
      m_directory(std::move(directory)) {
    setObjectName(QStringLiteral("FrmOutput"));
    setWindowTitle(ui::said(kExportTitle));
    setModal(true);
    ui::styleWindow(this);

    const BuiltHalf thermocouple = createHalf(this, kThermocoupleHalf);
    m_thermocouple = thermocouple.half;
    // The handler reads m_thermocouple at the click, when the local above is long gone, so the
    // half has to be stored in the member.
    connect(thermocouple.button, &ui::PictureButton::clicked, this,
            [this] { exportFrom(m_thermocouple); });
    const BuiltHalf rtd = createHalf(this, kRtdHalf);
    m_rtd = rtd.half;
    connect(rtd.button, &ui::PictureButton::clicked, this, [this] { exportFrom(m_rtd); });

    // Both halves must be stored by now, as load() dereferences their frames.
    load();
    new ui::FramePlacement(this, QSize(ui::px(kClientWidth), ui::px(kClientHeight)),
                           ui::FramePlacement::Size::Client, [this](QSize frame) {
                               return parentWidget() ? ui::centredOver(*parentWidget(), frame)
                                                     : ui::centredOnScreen(frame);
                           });
}

// The frame captions name the main window's selected types; they are the file name prefixes.
void ExportWindow::load() {
    m_rtd.frame->setTitle(QString::fromStdString(rtdNamePrefix(m_model)));
    m_thermocouple.frame->setTitle(QString::fromStdString(thermocoupleNamePrefix(m_model)));
}

// Hands the typed texts on unparsed and leaves it to checkExport() to accept them. The result is
// either a Notice, which is shown and ends the export, or a TableRequest for write(); std::get
// would throw if it held anything else.
void ExportWindow::exportFrom(const Half& half) {
    const RangeTexts texts{half.start->text().toStdString(), half.end->text().toStdString(),
                           half.step->text().toStdString()};
    // With t(R) selected in the right half, `first` is unchecked, so the kind is secondKind,
    // TemperatureByResistance.
    const TableKind kind = half.first->isChecked() ? half.firstKind : half.secondKind;
    const CheckResult checked = checkExport(m_model, kind, texts);
    if (const auto* refusal = std::get_if<Notice>(&checked))
        m_messageBox.show(refusal->message, refusal->title);
    else
        write(std::get<TableRequest>(checked));
}

void ExportWindow::write(const TableRequest& request) {
    const TableDirectory directory = m_directory();
    // Tested before the file object exists, so an unusable folder ends the export with no table
    // begun.
    if (!directory.problem.empty()) {
        m_messageBox.show(directory.problem, translated(kExportTitle));
        return;
    }
    // Constructing it only stores the path; files are opened in its begin(). When this method
    // returns, its destructor calls discard(), which drops records that finish() did not complete
    // and releases the lock on an earlier table.
    DiskTableFile file(directory.path / tableFileName(request));
    ExportProgress progress(this);
    const TableOutcome outcome = writeTable(m_model, request, file, &progress);
    // Called explicitly because the destructor runs only when this method returns, which is after
    // the user has closed the outcome message.
    progress.finish();
    // Success, cancellation and failure all end in this one notice. displayPath() puts the path
    // through validUtf8(), so its result is text for showing, not for opening the file.
    const Notice notice = outcomeNotice(outcome, displayPath(file.path()));
    m_messageBox.show(notice.message, notice.title);
}

}  // namespace kelvora::table
