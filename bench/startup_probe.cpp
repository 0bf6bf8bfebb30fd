// Starts like the program and ends as soon as its first window is shown: `main` shows
// Kelvora's main window; `bare` an empty QWidget; `text` a QWidget with one Chinese label in
// the program's fonts, which pays what any Chinese window pays (fontconfig's set-up, the font
// database, the CJK faces).
// startup_bench times them.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <cstring>
#include <memory>

#include "app/application_setup.h"
#include "app/main_window.h"
#include "ui/qt/fonts.h"

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "main";
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (std::strcmp(mode, "bare") == 0) {
        window = std::make_unique<QWidget>();
    } else if (std::strcmp(mode, "text") == 0) {
        // The yardstick: one Chinese label in the program's fonts, which every Chinese window
        // pays for.
        kelvora::setUpApplication(app);
        window = std::make_unique<QWidget>();
        auto* label = new QLabel(QStringLiteral("热电偶分度"), window.get());
        label->setFont(kelvora::ui::font({kelvora::ui::Face::Heiti, 10.5, true}));
    } else {
        kelvora::setUpApplication(app);
        window = std::make_unique<kelvora::MainWindow>();
    }
    window->show();
    return QTest::qWaitForWindowExposed(window.get()) ? 0 : 1;
}
