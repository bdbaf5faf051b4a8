// One second of the floating-offer controller on the booted main scene: the
// usual second, while the wait for the next offer runs or while a claimed
// boost runs, with the view refresh it sends to the whole list. Nothing
// appears and nothing ends while timed, so it must allocate nothing.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/AllocationCounter.hpp"
#include "bench/BootedGame.hpp"
#include "engine/core/ApplicationGame.hpp"
#include "engine/core/ControllerList.hpp"
#include "engine/core/D.hpp"
#include "engine/core/Notification.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/monetisation/RRVController.hpp"
#include "game/scenes/MainScene.hpp"
#include "platform/cloud/FakeRemoteConfigService.hpp"
#include "platform/core/Runtime.hpp"

namespace {

namespace Core = Dovrak::Engine::Core;
namespace AllocationCounter = Brawnex::Bench::AllocationCounter;
using Brawnex::Scripts::ControllerRelated::RRVController;

using Brawnex::Bench::BootedGame;

// Arg 0: the wait for the next offer runs; 1: a claimed boost runs.
void BM_RRVSecondTick(benchmark::State& state) {
    BootedGame game("brawnex-rrv-bench");
    RRVController* controller = game.Ok() ? game.Find<RRVController>() : nullptr;
    if (controller == nullptr) {
        state.SkipWithError("the main scene or its floating-offer controller is missing");
        return;
    }
    if (!AllocationCounter::SelfCheck()) {
        state.SkipWithError("the allocation counter does not see allocations");
        return;
    }
    Core::HandlerRow::Invoker tick = nullptr;
    for (const Core::HandlerRow& row : controller->Handlers()) {
        if (row.notification == Core::Notification::SecondTick) {
            tick = row.invoke;
        }
    }
    auto& level = *game.App().GetLevelData();
    level.SetIsSequentialTutorialsOver(true);
    level.SetIsMuscleIntroOver(true);
    game.App().Notify(Core::Notification::EnableRRV);
    game.App().Notify(Core::Notification::ResetRRV);
    const bool boost = state.range(0) == 1;
    // Neither clock runs out while timed.
    level.currentRRVWaitTimer = INT_MAX / 2;
    if (boost) {
        level.isWaitRRVTimeRunning = false;
        level.isRRVClicked = true;
        level.isRRVOn = true;
        level.currentRRVTimer = INT_MAX / 2;
    }
    for (int warm = 0; warm < 3; ++warm) {
        tick(*controller, Core::Notification::SecondTick, nullptr);
    }

    const std::int32_t clockBefore = boost ? level.currentRRVTimer : level.currentRRVWaitTimer;

    AllocationCounter::Begin();
    for (auto _ : state) {
        tick(*controller, Core::Notification::SecondTick, nullptr);
        benchmark::ClobberMemory();
    }
    const auto counted = AllocationCounter::End();
    // Timed only if the second really ran: its clock went down once per tick.
    const std::int32_t clockAfter = boost ? level.currentRRVTimer : level.currentRRVWaitTimer;
    if (clockBefore - clockAfter != static_cast<std::int32_t>(state.iterations()) ||
        level.disableRRV) {
        state.SkipWithError("the floating-offer clock did not run once per tick");
        return;
    }
    state.SetLabel(boost ? "boost running" : "waiting for the next offer");
    state.counters["allocs_per_tick"] = benchmark::Counter(static_cast<double>(counted.allocations),
                                                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RRVSecondTick)->Arg(0)->Arg(1);

}  // namespace
