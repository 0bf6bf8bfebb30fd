// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <memory>

#include "floating/floating_panel.h"

namespace kelvora::floating {

// FrmXF: a small tool window above all others that stands in for the main window, which it
// hides while it is open and shows again when it closes. It deletes itself once closed.
class FloatingWindow : public QWidget {
    Q_OBJECT
public:
    FloatingWindow(ConverterModel& model, QWidget* mainWindow);
    ~FloatingWindow() override;

    // The widest texts a field can show: every type's range ends in both directions, "超限".
    static QStringList widestTexts();

signals:
    void engineerAsked();  // Ctrl+E: the main window opens the engineer's window

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* m_mainWindow;
    std::unique_ptr<FloatingPanel> m_panel;  // on the window's fields and captions
};

}  // namespace kelvora::floating
