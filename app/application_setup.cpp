// SPDX-License-Identifier: MIT
#include "app/application_setup.h"

#include <QApplication>
#include <QIcon>

#include "ui/qt/look.h"

namespace kelvora {

void setUpApplication(QApplication& application, ui::Language language) {
    ui::setUpLook(application, language);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));
    // The desktop entry's name, by which Wayland docks match the window to its launcher; on
    // X11 the entry's StartupWMClass names the window's class, kelvora.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kelvora.Kelvora"));
}

}  // namespace kelvora
