// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <memory>
#include <string_view>

#include "engineer/conversion/engineer_view.h"
#include "ui/qt/settings_file.h"

class QGroupBox;
class QTabWidget;

namespace kelvora::engineer {

class CurveChart;
class PasteTab;
class EngineerController;

// 工程计算: the conversions the main window does not do (reference junction, units, calibrated
// sets, exact inverse, sensitivity, tolerance) and a curve, live. Modeless; closing it hides it,
// and it keeps what it showed. It builds its controls and forwards their events to its
// controller, and keeps what the controller remembers in its settings file.
class EngineerWindow : public QWidget, public EngineerView {
public:
    EngineerWindow(QWidget* parent, std::string_view thermocouple);
    ~EngineerWindow() override;

    void showSettings(Settings settings) override;
    void drawCurve(const Curve& curve) override;
    void markPoint(const std::optional<CurvePoint>& point) override;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Writes the settings once the event loop is back, however many changes came before.
    void saveSoon();
    void save();

    ui::SettingsFile m_settings;
    bool m_saveAsked = false;
    bool m_refusalSaid = false;  // the settings file is no regular file: said once
    QGroupBox* m_junctionFrame = nullptr;
    QGroupBox* m_calibrationFrame = nullptr;
    CurveChart* m_curve = nullptr;
    QWidget* m_firstFocus = nullptr;  // 温度
    QTabWidget* m_tabs = nullptr;
    PasteTab* m_paste = nullptr;
    std::unique_ptr<EngineerController> m_controller;
};

}  // namespace kelvora::engineer
