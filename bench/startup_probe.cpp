// Starts like the program and ends as soon as its first window is shown: `main` shows
// Kelvora's main window, `bare` an empty QWidget, the same way. startup_bench times both.
#include <QApplication>
#include <QTest>
#include <cstring>
#include <memory>

#include "app/application_setup.h"
#include "app/main_window.h"

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (bare) {
        window = std::make_unique<QWidget>();
    } else {
        kelvora::setUpApplication();
        window = std::make_unique<kelvora::MainWindow>();
    }
    window->show();
    return QTest::qWaitForWindowExposed(window.get()) ? 0 : 1;
}
