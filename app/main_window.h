#pragma once

#include <QWidget>
#include <memory>

#include "model/converter_model.h"
#include "info/links.h"
#include "ui/qt/picture_button.h"
#include "ui/qt/qt_choice_list.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/qt_message_box.h"
#include "ui/qt/qt_option_group.h"
#include "ui/qt/qt_text_field.h"

class QGroupBox;

namespace kelvora {

// Form1, the start-up window and hub: the thermocouple panel (Frame2) and the resistance
// thermometer panel (Frame1) side by side, the toolbar pictures, and the toggle that hides
// and shows Frame1. It holds the converter model, so all conversion state lives here for the
// whole run, also while the window is hidden.
//
// How an edit travels: typing into Text3 → QLineEdit::textChanged → Text3_Change (guard flag,
// limits, load, evaluate) → Text4 written → Text4_Change stops at its guard flag.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Boxes go to `messageBox` when given (the tests record them), else to modal Qt boxes.
    // Links go to `openLink` when given (the tests record them), else to the desktop.
    explicit MainWindow(ui::MessageBox* messageBox = nullptr, info::LinkOpener openLink = {});
    ~MainWindow() override;

    ConverterModel& model() { return *m_model; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createToolbar();
    void createThermocouplePanel();
    void createRtdPanel();
    void createPanelToggle();
    void load();

    void hidePanel();
    void showPanel();
    void openExport();
    void openFloating();
    template <typename Window>
    void openModal();
    int wideWidth() const;  // twips

    ui::QtMessageBox m_qtMessageBox{this};
    ui::MessageBox& m_messageBox;
    info::LinkOpener m_openLink;

    QGroupBox* m_Frame1 = nullptr;
    QGroupBox* m_Frame2 = nullptr;
    std::unique_ptr<ui::QtChoiceList> m_Combo1;
    std::unique_ptr<ui::QtOptionGroup> m_Option1;
    std::unique_ptr<ui::QtTextField> m_Text1, m_Text2, m_Text3, m_Text4;
    std::unique_ptr<ui::QtLabel> m_Label5, m_Label6, m_Label8, m_Label9, m_Label10;
    ui::PictureButton* m_Image1 = nullptr;  // shows Frame1
    ui::PictureButton* m_Image2 = nullptr;  // hides Frame1
    ui::PictureButton* m_Image5 = nullptr;  // the logo
    ui::PictureButton* m_Image3 = nullptr;  // About
    ui::PictureButton* m_Image4 = nullptr;  // reference notes
    ui::PictureButton* m_Image6 = nullptr;  // export
    ui::PictureButton* m_Image7 = nullptr;  // recommendations
    ui::PictureButton* m_Image8 = nullptr;  // floating converter
    std::unique_ptr<ConverterModel> m_model;
};

}  // namespace kelvora
