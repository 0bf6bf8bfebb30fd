// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "engineer/loop_check/loop_check_controller.h"
#include "engineer/shared/tab_page.h"

class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QShowEvent;

namespace kelvora::engineer {

class SheetTable;

// 回路校验: the transmitter's range, output and check points, the sheet live below them, and
// what is done with it: 复制 as tab-separated text, 保存 CSV…, 打印… through the print dialog
// and 保存 PDF…, on A4 pages. It builds its controls and forwards their events to its
// controller.
class LoopCheckTab : public TabPage, public LoopCheckView {
public:
    LoopCheckTab(QSize size, SharedSettings settings);
    ~LoopCheckTab() override;

    void settingsChanged(SharedSettings settings);

    void showSheet(const LoopSheet& sheet) override;
    void showTerminal(bool shown) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The sheet as printed, dated today, into `device`: what 打印… and 保存 PDF… write.
    void print(QPagedPaintDevice& device) const;
    void copy();
    void saveCsv();
    void printOnPaper();
    void savePdf();
    QString fileName() const;
    void tell(const QString& status, bool problem);

    SheetTable* m_table = nullptr;
    QLabel* m_terminalCaption = nullptr;
    QLabel* m_terminal = nullptr;
    QLabel* m_status = nullptr;
    std::vector<QPushButton*> m_actions;  // 复制, 保存 CSV…, 打印…, 保存 PDF…
    std::unique_ptr<LoopCheckController> m_controller;
};

}  // namespace kelvora::engineer
