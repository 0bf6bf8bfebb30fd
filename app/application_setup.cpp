#include "app/application_setup.h"

#include <QApplication>
#include <QIcon>

#include "ui/qt/fonts.h"

namespace kelvora {

void setUpApplication() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));
    ui::installFontSubstitutions();
}

}  // namespace kelvora
