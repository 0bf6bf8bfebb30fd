#include "app/application_setup.h"

#include <QApplication>
#include <QIcon>

#include "ui/qt/look.h"

namespace kelvora {

void setUpApplication(QApplication& application) {
    ui::setUpLook(application);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));
}

}  // namespace kelvora
