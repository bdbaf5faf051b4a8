// Times one runtime frame of a game-shaped scene and counts the heap allocations it makes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/AllocationCounter.hpp"
#include "bench/BenchScene.hpp"

namespace {

using Brawnex::Bench::BenchScene;
namespace AllocationCounter = Brawnex::Bench::AllocationCounter;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kComponents = 40;
// The hub's four components and the Ticker leave this many for plain controllers.
constexpr int kIgnoringControllers = kComponents - 5;
constexpr int kUpdateActions = 20;
// Over two seconds of frames: every component has started, the Ticker has sent
// SecondTick, and every container has reached its steady size.
constexpr int kWarmUpFrames = 150;

void BM_RuntimeFrame(benchmark::State& state) {
    BenchScene scene({.ignoringControllers = kIgnoringControllers,
                      .ticker = true,
                      .updateActions = kUpdateActions});
    if (scene.ComponentCount() != kComponents) {
        state.SkipWithError("the scene does not have the expected number of components");
        return;
    }
    if (!AllocationCounter::SelfCheck()) {
        state.SkipWithError("the allocation counter does not see allocations");
        return;
    }
    Platform::Runtime& runtime = scene.GetRuntime();
    for (int i = 0; i < kWarmUpFrames; ++i) {
        runtime.Frame(kFrameSeconds);
    }
    const std::uint64_t callsBefore = scene.ActionCalls();

    AllocationCounter::Begin();
    for (auto _ : state) {
        runtime.Frame(kFrameSeconds);
        benchmark::ClobberMemory();
    }
    const auto counted = AllocationCounter::End();

    // Every frame must have run every action, or the frames timed were lighter than claimed.
    const auto expectedCalls = static_cast<std::uint64_t>(state.iterations()) * kUpdateActions;
    if (scene.ActionCalls() - callsBefore != expectedCalls) {
        state.SkipWithError("the update actions did not run once per frame");
        return;
    }

    state.SetLabel(std::to_string(scene.ComponentCount()) + " components, " +
                   std::to_string(kUpdateActions) + " update actions");
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(counted.allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RuntimeFrame);

}  // namespace
