// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "engineer/diagnosis/diagnosis_controller.h"
#include "engineer/shared/tab_page.h"

class QShowEvent;

namespace kelvora::engineer {

class SheetTable;

// 接线诊断: a reading, the instrument's terminals and the head (thermocouples) or the leads
// (resistance thermometers), the process's range, and below them what the reading would mean
// under each common mistake, the plausible ones marked. It builds its controls and forwards
// their events to its controller.
class DiagnosisTab : public TabPage, public DiagnosisView {
public:
    DiagnosisTab(QSize size, SharedSettings settings);
    ~DiagnosisTab() override;

    void settingsChanged(SharedSettings settings);

    void showRows(const TextTable& rows) override;
    void showInputsFor(bool junction) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    SheetTable* m_table = nullptr;
    std::vector<QWidget*> m_junctionInputs;  // 端子温度 and 接线盒温度, their captions and units
    std::vector<QWidget*> m_leadInputs;  // 每根导线电阻, its caption and unit
    std::unique_ptr<DiagnosisController> m_controller;
};

}  // namespace kelvora::engineer
