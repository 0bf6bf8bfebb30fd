// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/thermocouple/its90_file.h"
#include "thermocouple/thermocouple_catalogue.h"
#include "thermocouple/thermocouple_engine.h"

namespace kelvora::thermocouple {
namespace {

double emfAt(ThermocoupleEngine& engine, const std::string& type, double t) {
    engine.registers().ConvertDirection = "t2e";
    engine.SelectType(static_cast<float>(t), type);
    return type == "K" ? engine.GetEK(t) : engine.GetE(t);
}

double temperatureAt(ThermocoupleEngine& engine, const std::string& type, double e) {
    engine.registers().ConvertDirection = "e2t";
    engine.SelectType(static_cast<float>(e), type);
    return engine.GetTe(e);
}

// Temperature to EMF and back lands within the published error of an inverse function valid
// at that temperature, across every published inverse range, 0.5 °C apart. The bands are
// printed rounded (B's -0.02 is -0.0205 at 272 °C), so they hold to half their last decimal.
// An EMF the panel refuses is skipped (type S at -50 °C gives -0.2355 mV, below -0.235).
TEST(RoundTrip, temperature_to_emf_and_back_stays_within_the_published_error) {
    const auto file = testing_support::readIts90File();
    ThermocoupleEngine engine;
    for (const auto& range : file.inverse) {
        const std::string& type = range.function.type;
        const Limits emfLimits = findThermocoupleType(type)->emf;
        for (double t = range.temperatureLow; t <= range.temperatureHigh; t += 0.5) {
            const double e = emfAt(engine, type, t);
            if (!emfLimits.contains(e)) continue;
            const double error = temperatureAt(engine, type, e) - t;
            // The loaders may switch to a neighbouring function where the ranges overlap
            // (S and R from 1064 °C): any published band valid at t will do.
            bool within = false;
            for (const auto& other : file.inverse)
                within = within || (other.function.type == type && t >= other.temperatureLow &&
                                    t <= other.temperatureHigh &&
                                    error >= other.errorLow - other.errorRounding &&
                                    error <= other.errorHigh + other.errorRounding);
            EXPECT_TRUE(within) << type << " at " << t << " °C is off by " << error << " °C";
        }
    }
}

}  // namespace
}  // namespace kelvora::thermocouple
