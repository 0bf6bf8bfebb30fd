// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <string_view>

#include "ui/qt/settings_file.h"

class QTabWidget;

namespace kelvora::engineer {

class ConversionTab;
class PasteTab;

// 工程计算: its tabs 换算, 回路校验, 批量转换 and 接线诊断, the last three working on the settings
// of the first. Modeless; closing it hides it, and it keeps what it showed. It keeps what 换算
// remembers, and where the window was, in its settings file.
class EngineerWindow : public QWidget {
public:
    EngineerWindow(QWidget* parent, std::string_view thermocouple);
    ~EngineerWindow() override;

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
    QTabWidget* m_tabs = nullptr;
    ConversionTab* m_conversion = nullptr;
    PasteTab* m_paste = nullptr;
};

}  // namespace kelvora::engineer
