// SPDX-License-Identifier: MIT
// The yardsticks for the program's start-up: the plainest programs that start as it does and
// end as soon as their first window is shown. They link only Qt's widgets and the program's
// set-up, not the windows' libraries, so that they load no library they do not use.
//   bare         an empty QWidget;
//   text         a QWidget with one Chinese label in the program's fonts, which pays what any
//                Chinese window pays (fontconfig's set-up, the font database, a CJK face);
//   texts FILE   a QWidget with one plain label for each text the main window shows, in that
//                text's font (startup_probe lists them): the floor that those texts set.
// startup_bench times them against startup_probe.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <cstring>
#include <memory>

#include "app/application_setup.h"
#include "bench/startup_texts.h"
#include "ui/qt/fonts.h"

namespace {

std::unique_ptr<QWidget> windowOfTexts(const char* path) {
    const std::optional<ShownTexts> texts = readShownTexts(path);
    if (!texts) return nullptr;
    auto window = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(window.get());
    for (const auto& [font, text] : *texts) {
        auto* label = new QLabel(text);
        label->setFont(font);
        column->addWidget(label);
    }
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "text";
    const char* path = argc > 2 ? argv[2] : "";
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (std::strcmp(mode, "bare") == 0) {
        window = std::make_unique<QWidget>();
    } else if (std::strcmp(mode, "texts") == 0) {
        kelvora::setUpApplication(app, kelvora::ui::Language::Chinese);
        window = windowOfTexts(path);
        if (!window) return 1;
    } else {
        kelvora::setUpApplication(app, kelvora::ui::Language::Chinese);
        window = std::make_unique<QWidget>();
        auto* label = new QLabel(QStringLiteral("热电偶分度"), window.get());
        label->setFont(kelvora::ui::font({kelvora::ui::Face::Heiti, 10.5, true}));
    }
    window->show();
    return QTest::qWaitForWindowExposed(window.get()) ? 0 : 1;
}
