// SPDX-License-Identifier: MIT
#include "engineer/window/engineer_window.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <utility>

#include "engineer/conversion/conversion_tab.h"
#include "engineer/diagnosis/diagnosis_tab.h"
#include "engineer/engineer_texts.h"
#include "engineer/loop_check/loop_check_tab.h"
#include "engineer/paste/paste_tab.h"
#include "engineer/tab_texts.h"
#include "engineer/window/engineer_settings.h"
#include "engineer/window/language_choice.h"
#include "ui/qt/frame_placement.h"
#include "ui/qt/said.h"
#include "ui/qt/window_style.h"

namespace kelvora::engineer {
namespace {

// Every tab's page is as large, in twips.
constexpr int kPageWidth = 10005;
constexpr int kPageHeight = 6990;

}  // namespace

EngineerWindow::EngineerWindow(QWidget* parent, std::string_view thermocouple)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint),
      m_settings(QString::fromLatin1(ui::kSettingsOrganisation),
                 QString::fromLatin1(ui::kEngineerSettings)) {
    setObjectName(QStringLiteral("EngineerWindow"));
    setWindowTitle(ui::said(kWindowTitle));
    ui::styleWindow(this);
    auto* tabs = m_tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("Tabs"));
    tabs->tabBar()->setObjectName(QStringLiteral("TabBar"));
    const QSize pageSize(ui::px(kPageWidth), ui::px(kPageHeight));
    auto* conversion = m_conversion =
        new ConversionTab(pageSize, readRemembered(m_settings), thermocouple);
    EngineerController& controller = conversion->controller();
    controller.onRemember([this, &controller] {
        writeRemembered(m_settings, controller.remembered());
        saveSoon();
    });

    // The other tabs work on what the settings of 换算 make, and follow each change of them.
    auto* loop = new LoopCheckTab(pageSize, controller.shared());
    auto* paste = m_paste = new PasteTab(pageSize, controller.shared());
    auto* diagnosis = new DiagnosisTab(pageSize, controller.shared());
    controller.onSharedChange([&controller, loop, paste, diagnosis] {
        const SharedSettings settings = controller.shared();
        loop->settingsChanged(settings);
        paste->settingsChanged(settings);
        diagnosis->settingsChanged(settings);
    });
    tabs->addTab(conversion, ui::said(kConvertTab));
    tabs->addTab(loop, ui::said(kLoopTab));
    tabs->addTab(paste, ui::said(kPasteTab));
    tabs->addTab(diagnosis, ui::said(kDiagnosisTab));
    tabs->setCornerWidget(
        createLanguageChoice(tabs, m_settings,
                             [this] {
                                 saveSoon();
                                 m_conversion->controller().tell(translated(kLanguageNextStart));
                             }),
        Qt::TopRightCorner);
    tabs->setGeometry(QRect(QPoint(0, 0), tabs->sizeHint()));
    // As in browsers and editors, beside the tab widget's own Ctrl+Tab.
    const auto switchTabs = [tabs](int step) {
        return [tabs, step] {
            tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
        };
    };
    connect(new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_PageDown), this),
            &QShortcut::activated, this, switchTabs(1));
    connect(new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_PageUp), this),
            &QShortcut::activated, this, switchTabs(-1));

    new ui::FramePlacement(
        this, tabs->size(), ui::FramePlacement::Size::Client, [this](QSize frame) {
            const std::optional<QPoint> last = readPosition(m_settings);
            return last ? *last : ui::centredOnScreen(frame);  // kept on the screen there
        });
}

EngineerWindow::~EngineerWindow() = default;  // the settings file saves what is unsaved

void EngineerWindow::saveSoon() {
    if (std::exchange(m_saveAsked, true)) return;
    QTimer::singleShot(0, this, [this] { save(); });
}

void EngineerWindow::save() {
    m_saveAsked = false;
    if (m_settings.save() == ui::SettingsFile::Saved::NotRegularFile &&
        !std::exchange(m_refusalSaid, true))
        m_conversion->controller().tell(translated(kSettingsNotSaved));
}

void EngineerWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Opened, not brought back from the task bar: on 换算, with the focus in 温度, so that what
    // is typed goes there.
    if (event->spontaneous()) return;
    m_tabs->setCurrentIndex(0);
    m_conversion->focusFirst();
}

// Escape reaches the window only when no control wants it: an open list closes first. A
// column being converted is cancelled before Escape may hide the window with it.
void EngineerWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
        return QWidget::keyPressEvent(event);
    if (!m_paste->cancelRunning()) close();
}

void EngineerWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!isVisible()) return;
    writePosition(m_settings, frameGeometry().topLeft());
    saveSoon();
}

}  // namespace kelvora::engineer
