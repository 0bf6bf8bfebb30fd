// SPDX-License-Identifier: MIT
#include "engineer/window/engineer_settings.h"

#include <kelvora/kelvora.h>

#include <QStringList>

namespace kelvora::engineer {
namespace {

const QString kUnit = QStringLiteral("unit");
const QString kJunction = QStringLiteral("junction");
const QString kExact = QStringLiteral("exact");
const QString kThermocoupleClass = QStringLiteral("thermocoupleClass");
const QString kPlatinumClass = QStringLiteral("platinumClass");
const QString kCalibrations = QStringLiteral("calibration");  // a group: a key per type
const QString kPosition = QStringLiteral("position");

}  // namespace

// Starts from a default Remembered and overwrites only what the file supplies, so a damaged or
// missing entry costs that one setting and not the others. The class and junction texts are taken
// over unchecked.
Remembered readRemembered(const ui::SettingsFile& settings) {
    Remembered r;
    const QString letter = settings.value(kUnit).toString();
    // A letter findUnit does not know leaves the default unit in place.
    if (const std::optional<Unit> unit = findUnit(letter.toStdString())) r.unit = *unit;
    // Asked first because a missing key would otherwise read as an empty text and replace the
    // default junction.
    if (settings.contains(kJunction))
        r.junction = settings.value(kJunction).toString().toStdString();
    r.exact = settings.value(kExact, false).toBool();
    r.thermocoupleClass = settings.value(kThermocoupleClass).toString().toStdString();
    r.platinumClass = settings.value(kPlatinumClass).toString().toStdString();
    for (const QString& key : settings.allKeys()) {
        if (!key.startsWith(kCalibrations + u'/')) continue;
        // The +1 skips the slash: "calibration/Pt1000" is cut after 12 characters, leaving
        // "Pt1000".
        const std::string type = key.mid(kCalibrations.size() + 1).toStdString();
        const std::optional<Sensor> sensor = Sensor::find(type);
        const QStringList texts = settings.value(key).toStringList();
        // A calibration is kept whole or not at all: one text per coefficient of a known sensor.
        // The isEmpty test also drops an empty list for a sensor without coefficients, where the
        // counts would match at 0.
        if (!sensor || texts.isEmpty() ||
            sensor->coefficientNames().size() != std::size_t(texts.size()))
            continue;
        // The map entry is made only here, after the checks, so a rejected key leaves no empty
        // calibration behind.
        auto& kept = r.calibrations[type];
        for (const QString& text : texts) kept.push_back(text.toStdString());
    }
    return r;
}

void writeRemembered(ui::SettingsFile& settings, const Remembered& r) {
    settings.setValue(kUnit, QString::fromUtf8(unitInfo(r.unit).letter));
    settings.setValue(kJunction, QString::fromStdString(r.junction));
    settings.setValue(kExact, r.exact);
    settings.setValue(kThermocoupleClass, QString::fromStdString(r.thermocoupleClass));
    settings.setValue(kPlatinumClass, QString::fromStdString(r.platinumClass));
    // Clears the whole group before writing, or a type no longer in the map would come back at the
    // next read.
    settings.remove(kCalibrations);
    for (const auto& [type, texts] : r.calibrations) {
        QStringList values;
        for (const std::string& text : texts) values << QString::fromStdString(text);
        settings.setValue(kCalibrations + u'/' + QString::fromStdString(type), values);
    }
}

std::optional<QPoint> readPosition(const ui::SettingsFile& settings) {
    const QVariant position = settings.value(kPosition);
    // The type is tested because toPoint() gives (0, 0) for a value that is no point, which could
    // not be told from a real corner there.
    if (position.typeId() != QMetaType::QPoint) return std::nullopt;
    return position.toPoint();
}

void writePosition(ui::SettingsFile& settings, QPoint position) {
    settings.setValue(kPosition, position);
}

}  // namespace kelvora::engineer
