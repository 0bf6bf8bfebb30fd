// SPDX-License-Identifier: MIT
// The program's start-up to its first shown window, as a ratio to a bare Qt window started
// the same way, to a window with one label (the font set-up any text costs), and to a window
// of plain labels with the main window's own texts in their fonts (the floor those texts set).
// The yardsticks are programs of their own (startup_yardstick) that load no library they do
// not use. Each iteration starts each of the four once, by turns, as a new process; a ratio is
// the median of the iterations' ratios, so that a busy spell slows both sides of a pair alike,
// with the spread of the middle half.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

double secondsToStart(const char* program, const char* mode, std::string path = {}) {
    const auto start = std::chrono::steady_clock::now();
    std::string name = program;
    char* args[] = {name.data(), const_cast<char*>(mode), path.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, name.c_str(), nullptr, nullptr, args, environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The median and the quartiles of `values`.
struct Spread {
    double median, low, high;
};
Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) { return values[std::size_t(q * double(values.size() - 1))]; };
    return {at(0.5), at(0.25), at(0.75)};
}

void BM_StartUp_MainWindowVersusBareWindow(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A file of our own, so that two benchmarks at once do not share one.
    std::string shownTexts =
        (std::filesystem::temp_directory_path() / "kelvora-startup-texts-XXXXXX").string();
    const int created = mkstemp(shownTexts.data());
    if (created < 0) {
        state.SkipWithError("no file for the main window's texts");
        return;
    }
    close(created);
    if (secondsToStart(KELVORA_STARTUP_PROBE, "list", shownTexts) < 0) {
        std::filesystem::remove(shownTexts);
        state.SkipWithError("startup_probe could not list the main window's texts");
        return;
    }
    double mainTotal = 0, bareTotal = 0, textTotal = 0, textsTotal = 0;
    std::vector<double> toBare, toText, toTexts, textsToText;
    for (auto _ : state) {
        const double bare = secondsToStart(KELVORA_STARTUP_YARDSTICK, "bare");
        const double text = secondsToStart(KELVORA_STARTUP_YARDSTICK, "text");
        const double texts = secondsToStart(KELVORA_STARTUP_YARDSTICK, "texts", shownTexts);
        const double main = secondsToStart(KELVORA_STARTUP_PROBE, "main");
        if (bare < 0 || text < 0 || texts < 0 || main < 0) {
            std::filesystem::remove(shownTexts);
            state.SkipWithError("startup_probe or startup_yardstick failed");
            return;
        }
        state.SetIterationTime(main);
        mainTotal += main;
        bareTotal += bare;
        textTotal += text;
        textsTotal += texts;
        toBare.push_back(main / bare);
        toText.push_back(main / text);
        toTexts.push_back(main / texts);
        textsToText.push_back(texts / text);
    }
    std::filesystem::remove(shownTexts);
    const auto average = [](double total) {
        return benchmark::Counter(total * 1000, benchmark::Counter::kAvgIterations);
    };
    state.counters["bare_ms"] = average(bareTotal);
    state.counters["text_ms"] = average(textTotal);
    state.counters["texts_ms"] = average(textsTotal);
    state.counters["ratio"] = spreadOf(toBare).median;
    state.counters["ratio_to_texts"] = spreadOf(toTexts).median;
    state.counters["texts_to_text"] = spreadOf(textsToText).median;
    const Spread text = spreadOf(toText);
    state.counters["ratio_to_text"] = text.median;
    state.counters["ratio_to_text_low"] = text.low;
    state.counters["ratio_to_text_high"] = text.high;
}
BENCHMARK(BM_StartUp_MainWindowVersusBareWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
