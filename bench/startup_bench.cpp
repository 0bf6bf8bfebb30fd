// The program's start-up to its first shown window, as a ratio to a bare Qt window started
// the same way, and to a window with one label (the font set-up any text costs): each
// iteration starts startup_probe once each way as a new process.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>

extern char** environ;

namespace {

double secondsToStart(const char* mode) {
    const auto start = std::chrono::steady_clock::now();
    char program[] = KELVORA_STARTUP_PROBE;
    char* args[] = {program, const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, args, environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_StartUp_MainWindowVersusBareWindow(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    double mainTotal = 0, bareTotal = 0, textTotal = 0;
    for (auto _ : state) {
        const double bare = secondsToStart("bare");
        const double text = secondsToStart("text");
        const double main = secondsToStart("main");
        if (bare < 0 || text < 0 || main < 0) {
            state.SkipWithError("startup_probe failed");
            return;
        }
        state.SetIterationTime(main);
        mainTotal += main;
        bareTotal += bare;
        textTotal += text;
    }
    state.counters["bare_ms"] =
        benchmark::Counter(bareTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["text_ms"] =
        benchmark::Counter(textTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = mainTotal / bareTotal;
    state.counters["ratio_to_text"] = mainTotal / textTotal;
}
BENCHMARK(BM_StartUp_MainWindowVersusBareWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
