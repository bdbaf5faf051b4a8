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

class BootedGame {
public:
    BootedGame() {
        folder_ = std::filesystem::temp_directory_path() / "brawnex-progression-bench";
        std::filesystem::remove_all(folder_);
        Dovrak::Utilities::D::SetSink(
            [](Dovrak::Utilities::DebugLevel, std::string_view, std::string_view) {});
        Platform::RuntimeOptions options;
        options.clock =
            std::make_shared<Platform::FakeClock>(*Platform::FromCivil({2026, 12, 23, 9}));
        options.dataFolder = folder_;
        runtime_ = std::make_unique<Platform::Runtime>(options);
        Brawnex::Scripts::SetupRelated::MainSceneOptions sceneOptions;
        sceneOptions.remoteConfig = std::make_shared<Platform::FakeRemoteConfigService>();
        scene_ = Brawnex::Scripts::SetupRelated::BuildMainScene(*runtime_, sceneOptions);
        for (int i = 0; i < 5; ++i) {
            runtime_->Frame(1.0 / 30);
        }
    }
    ~BootedGame() {
        runtime_.reset();
        std::filesystem::remove_all(folder_);
    }
    bool Ok() const { return scene_.error.empty() && scene_.app != nullptr; }
    Core::ApplicationGame& App() { return *scene_.app; }

    // The SecondTick handler of every controller of type T.
    template <class T>
    void AddTickOf(std::vector<std::pair<Core::Controller*, Core::HandlerRow::Invoker>>& into) {
        for (const auto& ref : App().GetAllControllers()) {
            if (auto* controller = dynamic_cast<T*>(ref.Get())) {
                for (const Core::HandlerRow& row : controller->Handlers()) {
                    if (row.notification == Core::Notification::SecondTick) {
                        into.emplace_back(controller, row.invoke);
                    }
                }
            }
        }
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<Platform::Runtime> runtime_;
    Brawnex::Scripts::SetupRelated::MainScene scene_;
};

void BM_ProgressionSecondTick(benchmark::State& state) {
    BootedGame game;
    if (!game.Ok()) {
        state.SkipWithError("the main scene did not build");
        return;
    }
    if (!AllocationCounter::SelfCheck()) {
        state.SkipWithError("the allocation counter does not see allocations");
        return;
    }
    std::vector<std::pair<Core::Controller*, Core::HandlerRow::Invoker>> ticks;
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
