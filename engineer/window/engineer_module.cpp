// SPDX-License-Identifier: MIT
#include "engineer/window/engineer_module.h"

#include <QtGlobal>
#include <type_traits>

#include "engineer/window/engineer_window.h"

extern "C" Q_DECL_EXPORT QWidget* kelvoraCreateEngineerWindow(QWidget* parent,
                                                              const char* thermocouple) {
    return new kelvora::engineer::EngineerWindow(parent, thermocouple);
}

static_assert(
    std::is_same_v<decltype(&kelvoraCreateEngineerWindow), kelvora::engineer::CreateWindow>);
