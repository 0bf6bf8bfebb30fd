// SPDX-License-Identifier: MIT
// The converter's own speed: one panel conversion each way through in-memory fields, the bare
// evaluators, copper refinement and the GetTr failure path.
#include <benchmark/benchmark.h>

#include <cmath>
#include <iterator>

#include "model/headless_converter.h"
#include "thermocouple/coefficients/type_k.h"

namespace kelvora {
namespace {

// Alternates between two inputs so that every write changes the field and converts.
void convertThrough(benchmark::State& state, ui::MemoryTextField& input,
                    ui::MemoryTextField& output, const char* a, const char* b) {
    bool flip = false;
    for (auto _ : state) {
        input.setText(flip ? a : b);
        flip = !flip;
        benchmark::DoNotOptimize(output.text());
    }
}

void BM_ThermocouplePanel_TemperatureToEmf(benchmark::State& state) {
    HeadlessConverter converter;
    converter.controls.Text3.click();
    convertThrough(state, converter.controls.Text3, converter.controls.Text4, "100", "1000");
}
BENCHMARK(BM_ThermocouplePanel_TemperatureToEmf);

void BM_ThermocouplePanel_EmfToTemperature(benchmark::State& state) {
    HeadlessConverter converter;
    converter.controls.Text4.click();
    convertThrough(state, converter.controls.Text4, converter.controls.Text3, "4.096", "41.276");
}
BENCHMARK(BM_ThermocouplePanel_EmfToTemperature);

// A bare evaluator on type K's set loaded for `value` in `direction`.
void evaluate(benchmark::State& state, const char* direction, double value,
              double (thermocouple::ThermocoupleEngine::*evaluator)(double) const) {
    thermocouple::ThermocoupleEngine engine;
    engine.registers().ConvertDirection = direction;
    engine.TypeK(static_cast<float>(value));
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize((engine.*evaluator)(value));
    }
}

void BM_Engine_GetEK(benchmark::State& state) {
    evaluate(state, "t2e", 100.0, &thermocouple::ThermocoupleEngine::GetEK);
}
void BM_Engine_GetTe(benchmark::State& state) {
    evaluate(state, "e2t", 4.096, &thermocouple::ThermocoupleEngine::GetTe);
}
BENCHMARK(BM_Engine_GetEK);
BENCHMARK(BM_Engine_GetTe);

// The floor for the engine: type K's 0 to 1372 °C polynomial with its exponential term, in
// Horner form straight from the coefficient table.
void BM_Bare_TypeKPolynomial(benchmark::State& state) {
    const auto& c = thermocouple::type_k::kForward1;
    double t = 100.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        double e = 0;
        for (std::size_t i = std::size(c); i-- > 0;) e = e * t + c[i];
        const double d = t - thermocouple::type_k::kExponentialCentre;
        e += thermocouple::type_k::kExponential.amplitude *
             std::exp(thermocouple::type_k::kExponential.factor * d * d);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_Bare_TypeKPolynomial);

// The floor for the resistance thermometers: the copper form, written out.
void BM_Bare_CopperPolynomial(benchmark::State& state) {
    const auto& g = rtd::kCopper;
    double t = 149.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(100 *
                                 (1 + g.A * t + g.B * t * (t - 100) + g.C * t * t * (t - 100)));
    }
}
BENCHMARK(BM_Bare_CopperPolynomial);

// The platinum form above 0 °C, written out: the failure path evaluates it some 50000 times.
void BM_Bare_PlatinumPolynomial(benchmark::State& state) {
    const auto& g = rtd::kPlatinum;
    double t = 100.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(100 * (1 + g.A * t + g.B * t * t));
    }
}
BENCHMARK(BM_Bare_PlatinumPolynomial);

void BM_RtdPanel_CopperResistanceToTemperature(benchmark::State& state) {
    HeadlessConverter converter;
    converter.controls.Option1.click(rtd::findRtdType("Cu100"));
    converter.controls.Text2.click();
    convertThrough(state, converter.controls.Text2, converter.controls.Text1, "163.9", "164.1");
}
BENCHMARK(BM_RtdPanel_CopperResistanceToTemperature);

// GetTr fails at 800 Ω; the refinement then runs a little over 50000 iterations from 0 °C.
void BM_RtdPanel_Pt100FailurePath(benchmark::State& state) {
    HeadlessConverter converter;
    converter.controls.Text2.click();
    convertThrough(state, converter.controls.Text2, converter.controls.Text1, "800", "800.5");
}
BENCHMARK(BM_RtdPanel_Pt100FailurePath)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvora
