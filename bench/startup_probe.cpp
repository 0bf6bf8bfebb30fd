// SPDX-License-Identifier: MIT
// Starts like the program and ends as soon as its first window is shown:
//   main         Kelvora's main window;
//   bare         an empty QWidget;
//   text         a QWidget with one Chinese label in the program's fonts, which pays what any
//                Chinese window pays (fontconfig's set-up, the font database, a CJK face);
//   texts FILE   a QWidget with one plain label for each text the main window shows, in that
//                text's font: the floor that the main window's own texts and fonts set;
//   list FILE    shows the main window and writes the texts it shows, with their fonts, to FILE
//                for `texts` (not timed).
// startup_bench times them.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <cstring>
#include <memory>

#include "app/application_setup.h"
#include "app/main_window.h"
#include "ui/qt/fonts.h"

namespace {

using ShownTexts = QList<std::pair<QFont, QString>>;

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

bool writeTexts(const ShownTexts& texts, const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    QDataStream out(&file);
    out << qint32(texts.size());
    for (const auto& [font, text] : texts) out << font << text;
    return out.status() == QDataStream::Ok && file.flush();
}

std::unique_ptr<QWidget> windowOfTexts(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    QDataStream in(&file);
    qint32 count = 0;
    in >> count;
    auto window = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(window.get());
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QFont font;
        QString text;
        in >> font >> text;
        auto* label = new QLabel(text);
        label->setFont(font);
        column->addWidget(label);
    }
    // A list read only in part would time a lower floor than the main window's.
    if (in.status() != QDataStream::Ok) return nullptr;
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "main";
    const char* path = argc > 2 ? argv[2] : "";
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (std::strcmp(mode, "bare") == 0) {
        window = std::make_unique<QWidget>();
    } else if (std::strcmp(mode, "text") == 0) {
        kelvora::setUpApplication(app, kelvora::ui::Language::Chinese);
        window = std::make_unique<QWidget>();
        auto* label = new QLabel(QStringLiteral("热电偶分度"), window.get());
        label->setFont(kelvora::ui::font({kelvora::ui::Face::Heiti, 10.5, true}));
    } else if (std::strcmp(mode, "texts") == 0) {
        kelvora::setUpApplication(app, kelvora::ui::Language::Chinese);
        window = windowOfTexts(path);
        if (!window) return 1;
    } else {  // main, list
        kelvora::setUpApplication(app, kelvora::ui::Language::Chinese);
        window = std::make_unique<kelvora::MainWindow>();
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return 1;
    if (std::strcmp(mode, "list") == 0) return writeTexts(textsShownBy(*window), path) ? 0 : 1;
    return 0;
}
