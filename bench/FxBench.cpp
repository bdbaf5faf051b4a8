// The cost of the play screen's effects per frame: a frame with the heart-rate
// trace scrolling alone, and one with a coin burst in flight as well (a new
// burst starts whenever the last one has ended). Nothing is drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/scenes/MainScene.hpp"
#include "game/views/AnimateFlyingObjects.hpp"
#include "game/views/PlayScreen.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"

namespace {

using Dovrak::Engine::Core::Notification;
// Game time per frame: the 300 warm-up frames in Screen add up to 300 / 30 = 10 simulated seconds.
constexpr double kFrame = 1.0 / 30;

struct Screen {
    Screen() {
        folder = std::filesystem::temp_directory_path() / "brawnex-fx-bench";
        // A run that was cut short never reached the destructor, so its leftover folder is removed
        // here and the game starts without old data.
        std::filesystem::remove_all(folder);
        Platform::RuntimeOptions options;
        options.dataFolder = folder;
        options.clock =
            std::make_shared<Platform::FakeClock>(*Platform::FromCivil({2026, 12, 23, 9}));
        runtime = std::make_unique<Platform::Runtime>(options);
        scene = Brawnex::Scripts::SetupRelated::BuildMainScene(*runtime);
        const auto built =
            Brawnex::Scripts::ViewRelated::BuildPlayScreen(*runtime, *runtime->GetScene());
        // A constructor cannot return the failure, so its text is kept and the set-up goes on;
        // RunFrames checks for an empty string before timing.
        error = built ? std::string() : built.error().Text();
        Dovrak::Engine::Core::NotificationParam client(0);
        client.intData.Add(1);
        Frames(5);
        scene.app->Notify(Notification::ChooseClientInitially, &client);
        Frames(300);  // the trace has filled its screen
    }
    ~Screen() {
        // The runtime was given this folder for its data, so it is destroyed before the folder is
        // deleted.
        runtime.reset();
        std::filesystem::remove_all(folder);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime->Frame(kFrame);
        }
    }
    std::filesystem::path folder;
    std::unique_ptr<Platform::Runtime> runtime;
    Brawnex::Scripts::SetupRelated::MainScene scene;
    std::string error;
};

void RunFrames(benchmark::State& state, bool bursts) {
    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    // SetSink hands back the sink it replaces, kept here to be restored at the end. The inner
    // block destroys Screen before that, so messages from its shutdown are still swallowed.
    auto previous = Dovrak::Utilities::D::SetSink(
        [](Dovrak::Utilities::DebugLevel, std::string_view, std::string_view) {});
    {
        Screen screen;
        auto* burst = screen.scene.app->GetUiElements()->staminaAnimator.Get();
        if (!screen.error.empty() || burst == nullptr) {
            state.SkipWithError("the play screen or its coin burst could not be built");
        } else {
            for (auto _ : state) {
                // Checked before each frame, so a burst that ended in one frame is started again
                // ahead of the next. Sending the notification is inside the timed loop and counts
                // towards the average.
                if (bursts && !burst->GetSceneObject().IsActiveSelf()) {
                    screen.scene.app->Notify(Notification::ShowStaminaAnimation);
                }
                screen.runtime->Frame(kFrame);
            }
            state.SetLabel(bursts ? "trace and coin burst" : "trace only");
        }
    }
    Dovrak::Utilities::D::SetSink(std::move(previous));
}

void BM_FrameWithTrace(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_FrameWithTrace)->Unit(benchmark::kMicrosecond);

// Set-up and loop are those of the trace-only run, so the gap between the two figures covers the
// burst's starts as well as its frames.
void BM_FrameWithTraceAndCoinBurst(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_FrameWithTraceAndCoinBurst)->Unit(benchmark::kMicrosecond);

}  // namespace
