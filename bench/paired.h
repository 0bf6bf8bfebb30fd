// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

// Paired, interleaved timing: the measured program and its yardstick run by turns, A B A B …,
// so that a busy machine slows both alike, and each pair gives one ratio. tools/bench reads
// the lines this prints and reports their median and spread.
namespace kelvora::bench {

template <typename Run>
double secondsOf(Run&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One figure's pairs as a JSON line: {"figure": name, "values": n, "a": [...], "b": [...]}.
template <typename A, typename B>
void printPairs(std::string_view figure, std::size_t values, A&& a, B&& b, int pairs = 9) {
    a();  // the first run of each warms caches and pages
    b();
    std::vector<double> as, bs;
    for (int i = 0; i < pairs; ++i) {
        as.push_back(secondsOf(a));
        bs.push_back(secondsOf(b));
    }
    std::printf("{\"figure\": \"%.*s\", \"values\": %zu, \"a\": [", int(figure.size()),
                figure.data(), values);
    for (std::size_t i = 0; i < as.size(); ++i) std::printf("%s%.9g", i ? ", " : "", as[i]);
    std::printf("], \"b\": [");
    for (std::size_t i = 0; i < bs.size(); ++i) std::printf("%s%.9g", i ? ", " : "", bs[i]);
    std::printf("]}\n");
    std::fflush(stdout);
}

}  // namespace kelvora::bench
