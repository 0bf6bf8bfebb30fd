// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>
#include <memory>

#include "engineer/paste/paste_controller.h"
#include "engineer/shared/tab_page.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace kelvora::engineer {

class TextTableModel;

// 批量转换: a column pasted with Ctrl+V or 粘贴, converted in the direction chosen into a table
// of its lines, with 复制 and 保存 CSV…. The lines are converted a slice at a time whenever the
// window is free, with the progress shown and 取消 at hand. It builds its controls and forwards
// their events to its controller.
class PasteTab : public TabPage, public PasteView {
public:
    PasteTab(QSize size, SharedSettings settings);
    ~PasteTab() override;

    void settingsChanged(SharedSettings settings);
    // 取消, if a column is being converted; false when none is.
    bool cancelRunning();

    void showTable(const TextTable& table) override;
    void showRows(int count) override;
    void showProgress(std::size_t done, std::size_t total) override;
    void showRunning(bool running) override;
    void showProblem(bool problem) override;

private:
    void paste();
    void copy();
    void saveCsv();
    void enableActions();

    TextTableModel* m_model = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_paste = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_saveCsv = nullptr;
    QPushButton* m_cancel = nullptr;
    QTimer m_slices;  // runs a slice each time the window is free
    std::unique_ptr<PasteController> m_controller;
};

}  // namespace kelvora::engineer
