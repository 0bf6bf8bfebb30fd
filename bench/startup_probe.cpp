// Starts like the program and ends as soon as its first window is shown: `main` shows
// Kelvora's main window; `bare` an empty QWidget; `text` a QWidget with one label, which pays
// what any window with text pays (fontconfig's set-up and the font database).
// startup_bench times them.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <cstring>
#include <memory>

#include "app/application_setup.h"
#include "app/main_window.h"

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "main";
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (std::strcmp(mode, "bare") == 0) {
        window = std::make_unique<QWidget>();
    } else if (std::strcmp(mode, "text") == 0) {
        window = std::make_unique<QWidget>();
        new QLabel(QStringLiteral("Kelvora"), window.get());
    } else {
        kelvora::setUpApplication();
        window = std::make_unique<kelvora::MainWindow>();
    }
    window->show();
    return QTest::qWaitForWindowExposed(window.get()) ? 0 : 1;
}
