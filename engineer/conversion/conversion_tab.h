// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engineer/conversion/engineer_controller.h"
#include "engineer/shared/tab_page.h"

class QGroupBox;
class QLabel;

namespace kelvora::engineer {

class CurveChart;

// 换算: the conversions the main window does not do (reference junction, units, calibrated
// sets, exact inverse, sensitivity, tolerance) and a curve, live. Its settings are what the
// other tabs work on. It builds its controls and forwards their events to its controller.
class ConversionTab : public TabPage, public EngineerView {
public:
    // Opens on `thermocouple`, the main window's type, with what was remembered.
    ConversionTab(QSize size, Remembered remembered, std::string_view thermocouple);
    ~ConversionTab() override;

    // For the window: what is remembered, what the settings make for the other tabs.
    EngineerController& controller() { return *m_controller; }
    void focusFirst();  // 温度, so that what is typed goes there

    void showSettings(Settings settings) override;
    void showLeads(bool shown) override;
    void showElements(bool shown) override;
    void showCoefficients(std::size_t count, bool alphaDeltaBeta) override;
    void drawCurve(const Curve& curve) override;
    void markPoint(const std::optional<CurvePoint>& point) override;

private:
    void writeTable();  // 分度表…

    QGroupBox* m_junctionFrame = nullptr;
    QGroupBox* m_calibrationFrame = nullptr;
    QGroupBox* m_curveFrame = nullptr;
    QGroupBox* m_leadsFrame = nullptr;
    QWidget* m_elementCaption = nullptr;
    QWidget* m_elementList = nullptr;
    // A coefficient's row: its caption, its field, its unit.
    struct CoefficientRow {
        QLabel* caption;
        QWidget* field;
        QLabel* unit;
    };
    std::array<CoefficientRow, kMostCoefficients> m_coefficientRows{};
    std::array<QWidget*, 2> m_alphaDeltaBetaRow{};  // its caption and its field
    CurveChart* m_curve = nullptr;
    QWidget* m_firstFocus = nullptr;  // 温度
    std::unique_ptr<EngineerController> m_controller;
};

}  // namespace kelvora::engineer
