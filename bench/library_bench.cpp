// SPDX-License-Identifier: MIT
// libkelvora's own speed: type K's E(t) over a span of a million temperatures, and exact
// inverses, each per value.
#include <benchmark/benchmark.h>
#include <kelvora/kelvora.h>

#include <vector>

namespace kelvora {
namespace {

// n values spread evenly over [low, high].
std::vector<double> spread(double low, double high, std::size_t n) {
    std::vector<double> values(n);
    for (std::size_t i = 0; i < n; ++i) values[i] = low + (high - low) * double(i) / double(n - 1);
    return values;
}

void BM_Library_TypeKEmfSpan(benchmark::State& state) {
    const auto k = Sensor::find("K");
    const std::vector<double> t = spread(-270, 1372, 1'000'000);
    std::vector<double> e(t.size());
    for (auto _ : state) {
        k->signal(t, e);
        benchmark::DoNotOptimize(e.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(t.size()));
    // Seconds a value: the inverse of the rate of values.
    state.counters["seconds_per_value"] =
        benchmark::Counter(double(t.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_Library_TypeKEmfSpan)->Unit(benchmark::kMillisecond);

// One exact inverse at a time, across the range.
template <class Convert>
void perValue(benchmark::State& state, const std::vector<double>& inputs, Convert convert) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(convert(inputs[i]));
        i = i + 1 == inputs.size() ? 0 : i + 1;
    }
}

void BM_Library_TypeKExactInverse(benchmark::State& state) {
    const auto k = Sensor::find("K");
    std::vector<double> e = spread(-270, 1372, 997);
    for (double& v : e) v = k->signal(v);
    perValue(state, e, [&k](double v) { return k->temperature(v, {.inverse = Inverse::Exact}); });
}
BENCHMARK(BM_Library_TypeKExactInverse);

void BM_Library_Pt100ExactInverse(benchmark::State& state) {
    const auto pt = Sensor::find("Pt100");
    std::vector<double> R = spread(-200, 850, 997);
    for (double& v : R) v = pt->signal(v);
    perValue(state, R, [&pt](double v) { return pt->temperature(v, {.inverse = Inverse::Exact}); });
}
BENCHMARK(BM_Library_Pt100ExactInverse);

}  // namespace
}  // namespace kelvora
