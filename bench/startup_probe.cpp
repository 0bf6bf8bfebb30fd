// SPDX-License-Identifier: MIT
// Starts like the program and ends as soon as its first window is shown:
//   main         Kelvora's main window;
//   list FILE    shows the main window and writes the texts it shows, with their fonts, to FILE
//                for startup_yardstick's `texts` (not timed).
// startup_bench times it against startup_yardstick.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstring>

#include "app/application_setup.h"
#include "app/main_window.h"
#include "bench/startup_texts.h"

namespace {

QString shownText(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* field = qobject_cast<const QLineEdit*>(widget)) return field->text();
    if (auto* list = qobject_cast<const QComboBox*>(widget)) return list->currentText();
    if (auto* frame = qobject_cast<const QGroupBox*>(widget)) return frame->title();
    return {};
}

ShownTexts textsShownBy(const QWidget& window) {
    ShownTexts texts;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QString text = shownText(widget);
        if (widget->isVisible() && !text.isEmpty()) texts.append({widget->font(), text});
    }
    return texts;
}

}  // namespace

int main(int argc, char** argv) {
    const bool list = argc > 2 && std::strcmp(argv[1], "list") == 0;
    QApplication app(argc, argv);
    kelvora::setUpApplication(app, kelvora::ui::Language::Chinese);
    kelvora::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    if (list) return writeShownTexts(textsShownBy(window), argv[2]) ? 0 : 1;
    return 0;
}
