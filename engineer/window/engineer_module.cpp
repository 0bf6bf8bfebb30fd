// SPDX-License-Identifier: MIT
#include "engineer/window/engineer_module.h"

#include <QtGlobal>
#include <type_traits>

#include "engineer/window/engineer_window.h"
#include "ui/qt/said.h"

extern "C" Q_DECL_EXPORT QWidget* kelvoraCreateEngineerWindow(QWidget* parent,
                                                              const char* thermocouple) {
    // The module holds its own copy of the levels below the windows: their phrases are said
    // through Qt's catalogues, which the program has installed, here too.
    kelvora::setTranslator(kelvora::ui::saidWithQt);
    return new kelvora::engineer::EngineerWindow(parent, thermocouple);
}

static_assert(
    std::is_same_v<decltype(&kelvoraCreateEngineerWindow), kelvora::engineer::CreateWindow>);
