// One second of the progression controllers on the booted main scene with its
// four clients: the objective tracking of the current client, the objective
// clocks of all four, the daily rewards' clock and the accessories' twelve
// trackers, with the notifications they send to the whole list. Nothing completes and no clock runs
// out while timed, the usual second, so it must allocate nothing.
#include <benchmark/benchmark.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.hpp"
#include "bench/BootedGame.hpp"
#include "engine/core/ApplicationGame.hpp"
#include "engine/core/ControllerList.hpp"
#include "engine/core/D.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/AccessoriesController.hpp"
#include "game/controllers/DailyRewardsController.hpp"
#include "game/controllers/ObjectiveController.hpp"
#include "game/controllers/TimerController.hpp"
#include "game/scenes/MainScene.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/cloud/FakeRemoteConfigService.hpp"
#include "platform/core/Runtime.hpp"

namespace {

namespace Core = Dovrak::Engine::Core;
namespace AllocationCounter = Brawnex::Bench::AllocationCounter;
namespace Controllers = Brawnex::Scripts::ControllerRelated;

using Brawnex::Bench::BootedGame;

void BM_ProgressionSecondTick(benchmark::State& state) {
    BootedGame game("brawnex-progression-bench");
    if (!game.Ok()) {
        state.SkipWithError("the main scene did not build");
        return;
    }
    if (!AllocationCounter::SelfCheck()) {
        state.SkipWithError("the allocation counter does not see allocations");
        return;
    }
    BootedGame::Ticks ticks;
    game.AddTickOf<Controllers::ObjectiveController>(ticks);
    game.AddTickOf<Controllers::TimerController>(ticks);
    game.AddTickOf<Controllers::DailyRewardsController>(ticks);
    game.AddTickOf<Controllers::AccessoriesController>(ticks);
    auto& levels = game.App().GetIdleData()->idleLevels;
    if (ticks.size() != 4 || levels.size() != 4) {
        state.SkipWithError("expected the four progression controllers and four clients");
        return;
    }
    // No clock runs out while timed, and whatever the first seconds complete has completed.
    for (auto& level : levels) {
        level.secondsRemainingForObjectives = INT_MAX / 2;
    }
    for (int warm = 0; warm < 3; ++warm) {
        for (auto& [controller, invoke] : ticks) {
            invoke(*controller, Core::Notification::SecondTick, nullptr);
        }
    }

    AllocationCounter::Begin();
    for (auto _ : state) {
        for (auto& [controller, invoke] : ticks) {
            invoke(*controller, Core::Notification::SecondTick, nullptr);
        }
        benchmark::ClobberMemory();
    }
    const auto counted = AllocationCounter::End();

    std::size_t objectives = 0;
    std::size_t tracked = 0;  // the current client's, tested every tick
    for (const auto& level : levels) {
        objectives += level.objectives.size();
    }
    for (const auto& objective : game.App().GetIdleData()->GetCurrentLevel()->objectives) {
        tracked += objective.status == Brawnex::Scripts::Data::ObjectiveStatus::Incomplete ? 1 : 0;
    }
    state.SetLabel(std::to_string(levels.size()) + " clients, " + std::to_string(objectives) +
                   " objectives, " + std::to_string(tracked) + " incomplete tracked");
    state.counters["allocs_per_tick"] = benchmark::Counter(static_cast<double>(counted.allocations),
                                                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProgressionSecondTick);

}  // namespace
