// SPDX-License-Identifier: MIT
// Starts like the program, shows the main window, presses Ctrl+E in it and prints the
// milliseconds until the engineer's window is shown: its module loaded, the window built and
// exposed. tools/bench runs it a few times, each the program's first opening of the window.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "app/application_setup.h"
#include "app/main_window.h"

namespace {

QWidget* engineerWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("EngineerWindow") && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir config;  // the window's remembered state is not the user's
    if (!config.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    kelvora::setUpApplication(app, kelvora::ui::Language::Chinese);
    kelvora::MainWindow window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; })) return 1;

    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    QWidget* engineer = engineerWindow();
    if (engineer == nullptr) return 1;
    while (!engineer->windowHandle()->isExposed()) QCoreApplication::processEvents();
    std::printf("%.3f\n", double(timer.nsecsElapsed()) / 1e6);
    return 0;
}
