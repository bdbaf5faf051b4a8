// The whole headless game while the client exercises: every controller of
// the main scene, no renderer. The figure that bounds the simulator's speed
// and a phone's battery: one frame, and simulated seconds per wall second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/scenes/MainScene.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/cloud/FakeRemoteConfigService.hpp"
#include "platform/core/Runtime.hpp"

namespace {

using Dovrak::Engine::Core::Notification;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kFramesPerSecond = 60;

// The main scene booted on a fake clock in a scratch folder, its client on
// the treadmill with a gauge that never runs dry.
class ExercisingGame {
public:
    ExercisingGame() {
        folder_ = std::filesystem::temp_directory_path() / "brawnex-headless-bench";
        std::filesystem::remove_all(folder_);
        // The debug log has nothing to say that a benchmark should pay to print.
        Dovrak::Utilities::D::SetSink(
            [](Dovrak::Utilities::DebugLevel, std::string_view, std::string_view) {});
        clock_ = std::make_shared<Platform::FakeClock>(*Platform::FromCivil({2026, 12, 23, 9}));
        Platform::RuntimeOptions options;
        options.clock = clock_;
        options.dataFolder = folder_;
        runtime_ = std::make_unique<Platform::Runtime>(options);
        Brawnex::Scripts::SetupRelated::MainSceneOptions sceneOptions;
        sceneOptions.remoteConfig = std::make_shared<Platform::FakeRemoteConfigService>();
        scene_ = Brawnex::Scripts::SetupRelated::BuildMainScene(*runtime_, sceneOptions);
        for (int i = 0; i < 5; ++i) {
            Frame();
        }
        scene_.app->GetLevelData()->SetIsDehydrationPerpetual(true);
        scene_.app->Notify(Notification::ExerciseStarted);
        // Warm up past the first seconds so every container has its steady size.
        for (int i = 0; i < 3 * kFramesPerSecond; ++i) {
            Frame();
        }
    }
    ~ExercisingGame() {
        runtime_.reset();
        std::filesystem::remove_all(folder_);
    }
    bool Ok() const { return scene_.error.empty() && scene_.app->GetIdleData()->isExercising; }
    // The save is written this often while playing (0: autosave is off).
    int AutosaveSeconds() const { return scene_.app->GetLevelData()->autosaveSeconds; }
    void Frame() {
        runtime_->Frame(kFrameSeconds);
        // The wall clock moves with play time, a millisecond at a time as the driver does.
        frameMillis_ += 1000.0 / kFramesPerSecond;
        const auto whole = static_cast<long long>(frameMillis_);
        clock_->Advance(std::chrono::milliseconds(whole));
        frameMillis_ -= static_cast<double>(whole);
    }

private:
    std::filesystem::path folder_;
    std::shared_ptr<Platform::FakeClock> clock_;
    std::unique_ptr<Platform::Runtime> runtime_;
    Brawnex::Scripts::SetupRelated::MainScene scene_;
    double frameMillis_ = 0;
};

void BM_HeadlessGameFrame(benchmark::State& state) {
    ExercisingGame game;
    if (!game.Ok()) {
        state.SkipWithError("the game did not boot into exercising");
        return;
    }
    for (auto _ : state) {
        game.Frame();
    }
    if (!game.Ok()) {
        state.SkipWithError("the client stopped exercising during the run");
    }
}
BENCHMARK(BM_HeadlessGameFrame);

// One simulated second (60 frames) per iteration; the rate counter reads as
// simulated seconds per wall-clock second, i.e. times real time.
void BM_HeadlessGameSimulatedSecond(benchmark::State& state) {
    ExercisingGame game;
    if (!game.Ok()) {
        state.SkipWithError("the game did not boot into exercising");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerSecond; ++i) {
            game.Frame();
        }
    }
    state.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["autosave_seconds"] = game.AutosaveSeconds();
}
BENCHMARK(BM_HeadlessGameSimulatedSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
