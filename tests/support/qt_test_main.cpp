// main() for the widget tests: real Qt widgets on the offscreen platform, with the program's
// style and font substitutions.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/qt/fonts.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    kelvora::ui::installFontSubstitutions();
    return RUN_ALL_TESTS();
}
