#include "export/export_window.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "export/export_checks.h"
#include "export/export_progress.h"
#include "export/gbk_table_file.h"
#include "ui/qt/fonts.h"
#include "ui/qt/picture_button.h"
#include "ui/qt/window_style.h"

namespace kelvora::table {
namespace {

using ui::TwipsBox;

// FrmOutput's layout in twips; the two halves are alike.
constexpr int kClientWidth = 4950;
constexpr int kClientHeight = 3270;
constexpr TwipsBox kThermocoupleHalf{0, 0, 2415, 3255};  // Frame4
constexpr TwipsBox kRtdHalf{2520, 0, 2415, 3255};        // Frame1
constexpr TwipsBox kChoiceFrame{240, 240, 1935, 975};    // Frame6, Frame2
constexpr TwipsBox kFirstOption{240, 240, 1335, 255};
constexpr TwipsBox kSecondOption{240, 600, 1335, 255};
constexpr TwipsBox kFieldFrame{240, 1200, 1935, 1335};   // Frame5, Frame3
constexpr TwipsBox kStartLabel{120, 240, 375, 255}, kStartField{600, 240, 1095, 270};
constexpr TwipsBox kEndLabel{120, 600, 375, 255}, kEndField{600, 600, 1095, 270};
constexpr TwipsBox kStepLabel{120, 960, 495, 255}, kStepField{600, 960, 1095, 270};
constexpr TwipsBox kExportButton{600, 2640, 1230, 510};  // Image2, Image1

const QColor kHalfCaption(0, 0, 255);
const QColor kStartEndText(192, 0, 0);
const QColor kStepText(255, 0, 255);
const QColor kFieldBackground(192, 255, 255);

// One half: the frame, the two table directions, the three fields and the export button.
// `names` lists the objects' names in the order the window has them.
struct HalfNames {
    const char* frame;
    const char* choiceFrame;
    const char* fieldFrame;
    const char* option;  // the array; its buttons are <option>_0 and <option>_1
    const char* labels[3];
    const char* fields[3];
    const char* button;
    const char* firstCaption;
    const char* secondCaption;
    QColor optionColour;
};

QLineEdit* createField(QWidget* frame, const char* name, const TwipsBox& box) {
    auto* field = new QLineEdit(frame);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(box.rect());
    ui::styleField(field, kFieldBackground, Qt::black);
    return field;
}

ExportWindow::Half createHalf(QWidget* window, const TwipsBox& box, const HalfNames& n, ui::PictureButton** button) {
    QGroupBox* frame = ui::createFrame(window, QString::fromLatin1(n.frame), QString(), box, ui::heiti(12));
    QGroupBox* choice = ui::createFrame(frame, QString::fromLatin1(n.choiceFrame), QString(), kChoiceFrame, {});
    const QFont optionFont = ui::heiti(10.5);
    auto* first = ui::createOption(choice, QStringLiteral("%1_0").arg(QLatin1String(n.option)),
                                   QString::fromUtf8(n.firstCaption), kFirstOption, optionFont, n.optionColour);
    ui::createOption(choice, QStringLiteral("%1_1").arg(QLatin1String(n.option)),
                     QString::fromUtf8(n.secondCaption), kSecondOption, optionFont, n.optionColour);
    first->setChecked(true);

    QGroupBox* fields = ui::createFrame(frame, QString::fromLatin1(n.fieldFrame), QString(), kFieldFrame, {});
    const QFont labelFont = ui::heiti(10.5);
    const TwipsBox labelBoxes[] = {kStartLabel, kEndLabel, kStepLabel};
    const TwipsBox fieldBoxes[] = {kStartField, kEndField, kStepField};
    const char* captions[] = {"起点", "终点", "步进"};
    const QColor colours[] = {kStartEndText, kStartEndText, kStepText};
    QLineEdit* edits[3];
    for (int i = 0; i < 3; ++i) {
        ui::createCaption(fields, QString::fromLatin1(n.labels[i]), QString::fromUtf8(captions[i]),
                          labelBoxes[i].rect(), labelFont, colours[i]);
        edits[i] = createField(fields, n.fields[i], fieldBoxes[i]);
    }

    *button = new ui::PictureButton(frame, QString::fromLatin1(n.button), QStringLiteral(":/pictures/export_button.svg"));
    (*button)->setGeometry(kExportButton.rect());
    (*button)->setPointingHand();
    return {frame, first, edits[0], edits[1], edits[2]};
}

}  // namespace

ExportWindow::ExportWindow(ConverterModel& model, ui::MessageBox& messageBox, QWidget* parent,
                           DirectoryChoice directory)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_model(model),
      m_messageBox(messageBox),
      m_directory(std::move(directory)) {
    setObjectName(QStringLiteral("FrmOutput"));
    setWindowTitle(QStringLiteral("导出分度表"));
    setModal(true);
    ui::styleWindow(this, kHalfCaption);
    setFixedSize(ui::px(kClientWidth), ui::px(kClientHeight));
    createHalves();
    load();
    if (parent != nullptr) move(parent->geometry().center() - rect().center());
}

void ExportWindow::createHalves() {
    ui::PictureButton* button = nullptr;
    m_thermocouple = createHalf(this, kThermocoupleHalf,
                                {"Frame4", "Frame6", "Frame5", "Option2", {"Label6", "Label5", "Label4"},
                                 {"Text4", "Text5", "Text6"}, "Image2", "E(t)分度表", "t(E)分度表", QColor(0, 64, 64)},
                                &button);
    connect(button, &ui::PictureButton::clicked, this, [this] { exportFrom(m_thermocouple, checkThermocoupleExport); });
    m_rtd = createHalf(this, kRtdHalf,
                       {"Frame1", "Frame2", "Frame3", "Option1", {"Label1", "Label2", "Label3"},
                        {"Text1", "Text2", "Text3"}, "Image1", "R(t)分度表", "t(R)分度表", QColor(0, 64, 0)},
                       &button);
    connect(button, &ui::PictureButton::clicked, this, [this] { exportFrom(m_rtd, checkRtdExport); });
}

// The frame captions name the main window's selected types; they are the file name prefixes.
void ExportWindow::load() {
    m_rtd.frame->setTitle(QString::fromStdString(rtdNamePrefix(m_model)));
    m_thermocouple.frame->setTitle(QString::fromStdString(thermocoupleNamePrefix(m_model)));
}

void ExportWindow::exportFrom(const Half& half, Check check) {
    const RangeTexts texts{half.start->text().toStdString(), half.end->text().toStdString(),
                           half.step->text().toStdString()};
    const CheckResult checked = check(m_model, texts, half.first->isChecked());
    if (const auto* refusal = std::get_if<Refusal>(&checked))
        m_messageBox.show(refusal->message, refusal->title);
    else
        write(std::get<TableRequest>(checked));
}

void ExportWindow::write(const TableRequest& request) {
    bool fellBack = false;
    const QString directory = m_directory(&fellBack);
    GbkTableFile file(QDir(directory).filePath(QString::fromStdString(tableFileName(request))));
    ExportProgress progress(this);
    const TableOutcome outcome = writeTable(m_model, request, file, &progress);
    progress.finish();
    const QString path = QDir::toNativeSeparators(file.path());
    switch (outcome.status) {
        case TableOutcome::Status::Completed:
            m_messageBox.show(fellBack ? "导出完毕！\n" + path.toStdString() : "导出完毕！", "恭喜");
            break;
        case TableOutcome::Status::Cancelled:
            m_messageBox.show(QStringLiteral("导出已取消，文件中有 %1 行：\n%2").arg(outcome.rows).arg(path).toStdString(),
                              "导出分度表");
            break;
        case TableOutcome::Status::Failed:
            m_messageBox.show(QStringLiteral("无法写入文件：\n%1\n%2").arg(path, QString::fromStdString(outcome.error)).toStdString(),
                              "导出分度表");
            break;
    }
}

}  // namespace kelvora::table
