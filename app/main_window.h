// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyCombination>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "info/links.h"
#include "model/converter_model.h"
#include "ui/qt/qt_message_box.h"

class QGroupBox;

namespace kelvora::ui {
class FramePlacement;
class PictureButton;
class QtChoiceList;
class QtLabel;
class QtOptionGroup;
class QtTextField;
}  // namespace kelvora::ui

namespace kelvora {

class CloseWhileModal;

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
    struct ToolbarButton;  // a toolbar picture, what it opens, and the key that opens it too

    void createToolbar();
    void createShortcut(QKeyCombination keys, void (MainWindow::*act)());
    void createThermocouplePanel();
    void createRtdPanel();
    void createPanelToggle();
    void load();

    void hidePanel();
    void showPanel();
    void openExport();
    void openFloating();
    void openEngineer();
    void quit();
    template <typename Window>
    void openModal();

    ui::QtMessageBox m_qtMessageBox{this};
    ui::MessageBox& m_messageBox;
    info::LinkOpener m_openLink;

    // The controls the converter drives; the adapters belong to their widgets.
    ui::QtChoiceList* m_Combo1 = nullptr;
    ui::QtOptionGroup* m_Option1 = nullptr;
    ui::QtTextField *m_Text1 = nullptr, *m_Text2 = nullptr, *m_Text3 = nullptr, *m_Text4 = nullptr;
    ui::QtLabel *m_Label5 = nullptr, *m_Label6 = nullptr, *m_Label8 = nullptr, *m_Label9 = nullptr,
                *m_Label10 = nullptr;
    QGroupBox* m_Frame1 = nullptr;              // the resistance-thermometer panel
    QGroupBox* m_Frame2 = nullptr;              // the thermocouple panel
    ui::FramePlacement* m_placement = nullptr;  // the outer width follows the panel
    ui::PictureButton* m_Image1 = nullptr;      // shows Frame1
    ui::PictureButton* m_Image2 = nullptr;      // hides Frame1
    ui::PictureButton* m_Image5 = nullptr;      // the logo: opens the engineer's window
    QPointer<QWidget> m_engineer;               // built when first asked for
    std::unique_ptr<ConverterModel> m_model;
    std::unique_ptr<CloseWhileModal> m_closeWhileModal;
};

}  // namespace kelvora
