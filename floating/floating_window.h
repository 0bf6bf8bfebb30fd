#pragma once

#include <QWidget>
#include <memory>

#include "floating/floating_panel.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/qt_text_field.h"

namespace kelvora::floating {

// FrmXF: a small tool window above all others that stands in for the main window, which it
// hides while it is open and shows again when it closes. It deletes itself on closing.
class FloatingWindow : public QWidget {
    Q_OBJECT
public:
    FloatingWindow(ConverterModel& model, QWidget* mainWindow);
    ~FloatingWindow() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_mainWindow;
    std::unique_ptr<ui::QtTextField> m_Text1, m_Text2, m_Text3, m_Text4;
    std::unique_ptr<ui::QtLabel> m_Label1, m_Label2;
    std::unique_ptr<FloatingPanel> m_panel;
};

}  // namespace kelvora::floating
