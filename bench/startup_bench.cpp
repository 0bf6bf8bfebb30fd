// SPDX-License-Identifier: MIT
// The program's start-up to its first shown window, as a ratio to a bare Qt window started
// the same way, to a window with one label (the font set-up any text costs), and to a window
// of plain labels with the main window's own texts in their fonts (the floor those texts set):
// each iteration starts startup_probe once each way as a new process.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

double secondsToStart(const char* mode, std::string path = {}) {
    const auto start = std::chrono::steady_clock::now();
    char program[] = KELVORA_STARTUP_PROBE;
    char* args[] = {program, const_cast<char*>(mode), path.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, args, environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
    if (secondsToStart("list", shownTexts) < 0) {
        std::filesystem::remove(shownTexts);
        state.SkipWithError("startup_probe could not list the main window's texts");
        return;
    }
    double mainTotal = 0, bareTotal = 0, textTotal = 0, textsTotal = 0;
    for (auto _ : state) {
        const double bare = secondsToStart("bare");
        const double text = secondsToStart("text");
        const double texts = secondsToStart("texts", shownTexts);
        const double main = secondsToStart("main");
        if (bare < 0 || text < 0 || texts < 0 || main < 0) {
            std::filesystem::remove(shownTexts);
            state.SkipWithError("startup_probe failed");
            return;
        }
        state.SetIterationTime(main);
        mainTotal += main;
        bareTotal += bare;
        textTotal += text;
        textsTotal += texts;
    }
    std::filesystem::remove(shownTexts);
    state.counters["bare_ms"] =
        benchmark::Counter(bareTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["text_ms"] =
        benchmark::Counter(textTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["texts_ms"] =
        benchmark::Counter(textsTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = mainTotal / bareTotal;
    state.counters["ratio_to_texts"] = mainTotal / textsTotal;
    state.counters["ratio_to_text"] = mainTotal / textTotal;
}
BENCHMARK(BM_StartUp_MainWindowVersusBareWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
