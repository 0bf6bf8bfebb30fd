// SPDX-License-Identifier: MIT
// Starts like the program, opens the engineer's window with Ctrl+E, and pastes the lines of FILE
// into its tab 批量转换 as temperatures to convert to EMF, type K, the way a user does: the
// clipboard, then 粘贴. Prints, as JSON, the seconds from the click to every row converted and
// in the table ready to show, the rows, and the process's peak memory in MB. tools/bench sets
// it beside bench/plain_loop on the same values.
#include <sys/resource.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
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

template <typename T>
T* child(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: paste_probe FILE\n");
        return 2;
    }
    QTemporaryDir config;  // the window's remembered state is not the user's
    if (!config.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    kelvora::setUpApplication(app, kelvora::ui::Language::Chinese);
    QFile values(QString::fromLocal8Bit(argv[1]));
    if (!values.open(QIODevice::ReadOnly)) return 1;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(values.readAll()));

    kelvora::MainWindow window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; })) return 1;
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    QWidget* engineer = engineerWindow();
    if (engineer == nullptr || !QTest::qWaitForWindowExposed(engineer)) return 1;
    auto* tabs = child<QTabWidget>(engineer, "Tabs");
    auto* direction = child<QRadioButton>(engineer, "Direction_0");  // 温度→信号
    auto* paste = child<QPushButton>(engineer, "Paste");
    auto* cancel = child<QPushButton>(engineer, "Cancel");
    auto* table = child<QTableView>(engineer, "PasteTable");
    if (!tabs || !direction || !paste || !cancel || !table) return 1;
    tabs->setCurrentIndex(tabs->count() - 1);
    direction->click();

    QElapsedTimer timer;
    timer.start();
    paste->click();
    while (cancel->isEnabled()) QCoreApplication::processEvents();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("{\"seconds\": %.6f, \"rows\": %d, \"peak_mb\": %.1f}\n", seconds,
                table->model()->rowCount(), double(usage.ru_maxrss) / 1024);
    return 0;
}
