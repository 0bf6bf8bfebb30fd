// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <functional>

#include "model/converter_model.h"
#include "tables/table_file.h"
#include "tables/table_kinds.h"

class QLineEdit;
class QRadioButton;

namespace kelvora::ui {
class CaptionFrame;
}

namespace kelvora::table {

struct TableRequest;

// FrmOutput: asks for a graduation table. The left half exports the main window's
// thermocouple type (E(t) or t(E)), the right half its resistance thermometer (R(t) or t(R));
// each checks start, end and step and hands the table to the writer, which drives the main
// window's panels row by row.
class ExportWindow : public QDialog {
    Q_OBJECT
public:
    // Where the tables go.
    using DirectoryChoice = std::function<TableDirectory()>;

    ExportWindow(ConverterModel& model, ui::MessageBox& messageBox, QWidget* parent,
                 DirectoryChoice directory);

    // One half's controls: its frame, its two table kinds, start, end and step.
    struct Half {
        ui::CaptionFrame* frame = nullptr;
        QRadioButton* first = nullptr;
        TableKind firstKind;
        TableKind secondKind;
        QLineEdit* start = nullptr;
        QLineEdit* end = nullptr;
        QLineEdit* step = nullptr;
    };

private:
    void load();

    void exportFrom(const Half& half);
    void write(const TableRequest& request);

    ConverterModel& m_model;
    ui::MessageBox& m_messageBox;
    DirectoryChoice m_directory;

    Half m_thermocouple;  // Frame4: Option2, Text4 to Text6, Image2
    Half m_rtd;           // Frame1: Option1, Text1 to Text3, Image1
};

}  // namespace kelvora::table
