// Speed of the simulator on the real game: the bare headless frame at 60 fps,
// simulated seconds per wall-clock second of a greedy player with and without
// its files, and the wall time of a seven-day run of each strategy.
// Run with the release preset (scripts/bench --benchmark_filter=Sim).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "apps/cli/HeadlessGame.hpp"
#include "apps/cli/sim/Simulation.hpp"
#include "engine/core/D.hpp"
#include "idle_engine/DateTimeUtility.hpp"

namespace {

using namespace Brawnex::Cli;

Platform::LocalTime Start() {
    return *Dovrak::IdleGameEngine::DateTimeUtility::ParseDateText("12/23/2026 09:00:00");
}

std::filesystem::path Folder(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("brawnex-sim-bench-" + name);
}

// One simulated second of the game with nobody playing: 60 frames.
void BM_HeadlessSecondAt60Fps(benchmark::State& state) {
    const auto quiet = Dovrak::Utilities::D::SetSink(
        [](Dovrak::Utilities::DebugLevel, std::string_view, std::string_view) {});
    const auto folder = Folder("frame");
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    {
        // The game saves on a writer thread: it is closed (and its writer
        // done) before its folder is removed, or the removal races the save.
        HeadlessGame game(HeadlessGameOptions{
            .seed = 1, .dataDir = folder, .assets = std::nullopt, .start = Start()});
        if (std::string error; !game.Boot(error)) {
            state.SkipWithError(error.c_str());
        } else {
            for (int f = 0; f < 600; ++f) {
                game.Frame(1.0 / 60);  // boot chain and first ticks
            }
            for (auto _ : state) {
                for (int f = 0; f < 60; ++f) {
                    game.Frame(1.0 / 60);
                }
            }
            // items per second = simulated seconds per wall-clock second (times real time)
            state.SetItemsProcessed(state.iterations());
        }
    }
    Dovrak::Utilities::D::SetSink(quiet);
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_HeadlessSecondAt60Fps)->Unit(benchmark::kMicrosecond);

void RunOnce(benchmark::State& state, const std::string& strategy, double hours, bool files) {
    Sim::SimulationOptions options;
    options.strategy = strategy;
    options.hours = hours;
    options.seed = 1;
    options.out = Folder(strategy);
    options.start = Start();
    options.writeFiles = files;
    options.chart = files;
    double simulated = 0;
    for (auto _ : state) {
        const auto result = Sim::RunSimulation(options);
        if (result.exitCode != 0) {
            state.SkipWithError(result.summary.c_str());
            break;
        }
        simulated += result.simulatedSeconds;
    }
    state.counters["simulated_s_per_wall_s"] =
        benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    std::error_code ec;
    std::filesystem::remove_all(options.out, ec);
}

// A greedy hour: arg 0 without files, 1 with the CSV files and the chart.
void BM_SimGreedyHour(benchmark::State& state) {
    RunOnce(state, "greedy", 1, state.range(0) != 0);
}
BENCHMARK(BM_SimGreedyHour)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SimSevenDays(benchmark::State& state, const char* strategy) {
    RunOnce(state, strategy, 7 * 24, true);
}
BENCHMARK_CAPTURE(BM_SimSevenDays, greedy, "greedy")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SimSevenDays, casual, "casual")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SimSevenDays, idle, "idle")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
