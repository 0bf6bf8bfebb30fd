// SPDX-License-Identifier: MIT
#include "engineer/window/engineer_loader.h"

#include <QCoreApplication>
#include <QLibrary>

#include "common/fill_text.h"
#include "engineer/engineer_texts.h"
#include "engineer/window/engineer_module.h"

namespace kelvora::engineer {

LoadedWindow createEngineerWindow(QWidget* parent, const std::string& thermocouple) {
    // Beside the program as installed and as built: KELVORA_ENGINEER_MODULE is relative to
    // the program's directory.
    static QLibrary module(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" KELVORA_ENGINEER_MODULE));
    const auto create = reinterpret_cast<CreateWindow>(module.resolve(kCreateWindowSymbol));
    if (create == nullptr)
        return {nullptr,
                fillText(translated(kNotLoaded), {{"reason", module.errorString().toStdString()}})};
    return {create(parent, thermocouple.c_str()), {}};
}

}  // namespace kelvora::engineer
