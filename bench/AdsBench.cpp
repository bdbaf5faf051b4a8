// One second tick of the interstitial pacing and the compliance notice's
// clock on the booted main scene, in the three states a second finds them:
// the launch gap running, everything due (the full check runs), and a pop-up
// open (the snooze counts down). The notice is showing throughout and never
// runs out while timed; neither controller may allocate.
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
#include "game/monetisation/ComplianceController.hpp"
#include "game/monetisation/InterstitialController.hpp"
#include "game/scenes/MainScene.hpp"
#include "platform/cloud/FakeRemoteConfigService.hpp"
#include "platform/core/Runtime.hpp"

namespace {

namespace Core = Dovrak::Engine::Core;
namespace AllocationCounter = Brawnex::Bench::AllocationCounter;
namespace Controllers = Brawnex::Scripts::ControllerRelated;
using Brawnex::Bench::BootedGame;
using Ticks = BootedGame::Ticks;

enum class Second { LaunchGap = 0, Due = 1, PopUpOpen = 2 };

void BM_AdsSecondTick(benchmark::State& state) {
    BootedGame game("brawnex-ads-bench");
    if (!game.Ok()) {
        state.SkipWithError("the main scene did not build");
        return;
    }
    if (!AllocationCounter::SelfCheck()) {
        state.SkipWithError("the allocation counter does not see allocations");
        return;
    }
    Ticks ticks;
    game.AddTickOf<Controllers::InterstitialController>(ticks);
    game.AddTickOf<Controllers::ComplianceController>(ticks);
    if (ticks.size() != 2) {
        state.SkipWithError("expected the pacing and the compliance controllers");
        return;
    }
    auto& data = *game.App().GetLevelData();
    const auto second = static_cast<Second>(state.range(0));
    data.SetIsSequentialTutorialsOver(true);
    data.isButtonPressedAfterFSClose = true;
    data.currentSecondsRunningForFS = 0;
    data.currentCoolDownAfterRVSeconds = 0;
    data.isComplianceShowing = true;
    data.secondsToWaitBeforeComplianceRemoval = static_cast<float>(INT_MAX);
    data.popUps.clear();
    if (second == Second::PopUpOpen) {
        data.popUps.push_back(Dovrak::Engine::Editable::DataRelated::PopUpType::Store);
    }
    // Refilled every tick, so the state the case names holds throughout.
    const std::int32_t gap = second == Second::LaunchGap ? INT_MAX / 2 : 0;
    const std::int32_t snooze = second == Second::PopUpOpen ? INT_MAX / 2 : 0;

    AllocationCounter::Begin();
    for (auto _ : state) {
        data.currentSecondGapOnLaunch = gap;
        data.currentSnoozeSeconds = snooze;
        for (auto& [controller, invoke] : ticks) {
            invoke(*controller, Core::Notification::SecondTick, nullptr);
        }
        benchmark::ClobberMemory();
    }
    const auto counted = AllocationCounter::End();
    state.SetLabel(second == Second::LaunchGap ? "launch gap"
                   : second == Second::Due     ? "due, full check"
                                               : "pop-up open, snooze");
    state.counters["allocs_per_tick"] = benchmark::Counter(static_cast<double>(counted.allocations),
                                                           benchmark::Counter::kAvgIterations);
    state.counters["ready"] = data.isFSReadyToShow ? 1 : 0;
}
BENCHMARK(BM_AdsSecondTick)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
