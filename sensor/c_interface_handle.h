// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora_c.h>
#include <kelvora/sensor.h>

#include <string>
#include <vector>

// What a C caller's handle holds: the sensor, and its words as NUL-terminated copies, which
// live as long as the handle, as the header promises.
struct kelvora_sensor {
    explicit kelvora_sensor(kelvora::Sensor made);

    kelvora::Sensor sensor;
    std::string name;
    std::string signalName;
    std::string signalUnit;
    std::string sensitivityUnit;
    std::vector<std::string> toleranceClasses;
};
