#pragma once

#include <QDialog>
#include <functional>

#include "app/converter_model.h"
#include "export/table_writer.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace kelvora::table {

// FrmOutput: asks for a graduation table. The left half exports the main window's
// thermocouple type (E(t) or t(E)), the right half its resistance thermometer (R(t) or t(R));
// each checks start, end and step and hands the table to the writer, which drives the main
// window's panels row by row.
class ExportWindow : public QDialog {
    Q_OBJECT
public:
    // Where the tables go; `fellBack` is set when that is not the program's directory.
    using DirectoryChoice = std::function<QString(bool* fellBack)>;

    ExportWindow(ConverterModel& model, ui::MessageBox& messageBox, QWidget* parent,
                 DirectoryChoice directory);

private:
    void createThermocoupleHalf();
    void createRtdHalf();
    void load();

    void exportRtd();
    void exportThermocouple();
    void write(const TableRequest& request);

    ConverterModel& m_model;
    ui::MessageBox& m_messageBox;
    DirectoryChoice m_directory;

    QGroupBox* m_Frame1 = nullptr;  // resistance-thermometer half
    QGroupBox* m_Frame4 = nullptr;  // thermocouple half
    QRadioButton* m_Option1_0 = nullptr;
    QRadioButton* m_Option2_0 = nullptr;
    QLineEdit* m_Text1 = nullptr;
    QLineEdit* m_Text2 = nullptr;
    QLineEdit* m_Text3 = nullptr;
    QLineEdit* m_Text4 = nullptr;
    QLineEdit* m_Text5 = nullptr;
    QLineEdit* m_Text6 = nullptr;
};

}  // namespace kelvora::table
