// SPDX-License-Identifier: MIT
// main() for the widget tests: real Qt widgets on the offscreen platform, with the program's
// look, and a watchdog against modal dialogs nobody closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "ui/qt/look.h"

namespace {

// A test that opens a modal dialog closes it at once. One left open would wait for a user
// forever; after a few seconds the watchdog fails the running test and closes the dialog.
class ModalWatchdog : public testing::EmptyTestEventListener {
public:
    ModalWatchdog() {
        m_timer.setInterval(100);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { check(); });
    }
    void OnTestStart(const testing::TestInfo&) override { m_timer.start(); }
    void OnTestEnd(const testing::TestInfo&) override {
        m_timer.stop();
        m_modal.clear();
    }

private:
    static constexpr qint64 kPatienceMs = 10000;

    void check() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != m_modal) {
            m_modal = modal;
            m_openFor.start();
            return;
        }
        if (modal == nullptr || m_openFor.elapsed() < kPatienceMs) return;
        ADD_FAILURE() << "a modal dialog was left open: " << modal->metaObject()->className()
                      << " \"" << modal->windowTitle().toStdString() << "\"";
        modal->close();
    }

    QTimer m_timer;
    QPointer<QWidget> m_modal;
    QElapsedTimer m_openFor;
};

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless the caller chose a platform, so that a failing test can be watched on a
    // display: QT_QPA_PLATFORM=xcb.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // What a window remembers goes to a folder of this run's own, never to the user's.
    QTemporaryDir config;
    if (!config.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // In Chinese, as the windows' texts are specified, unless a suite runs in English.
    kelvora::ui::setUpLook(app, qgetenv("KELVORA_TEST_LANGUAGE") == "en"
                                    ? kelvora::ui::Language::English
                                    : kelvora::ui::Language::Chinese);
    testing::UnitTest::GetInstance()->listeners().Append(new ModalWatchdog);
    return RUN_ALL_TESTS();
}
