// One frame of the game's logic mid-session, with and without the play
// screen's views attached; nothing is drawn. The difference is what the
// views cost per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "game/data/TutorialElement.hpp"
#include "game/scenes/MainScene.hpp"
#include "game/views/PlayScreen.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"

namespace {

using Brawnex::Scripts::Data::TutorialType;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;

// At this step the Session constructor runs 5 + 5 * 2 + 300 = 315 frames, or 10.5 simulated
// seconds, before timing starts.
constexpr double kFrame = 1.0 / 30;

// A client chosen, the first tutorial steps done and the treadmill running.
struct Session {
    explicit Session(bool withViews) {
        // Each variant has its own folder, ending in "views" or "bare", so neither can pick up
        // data the other wrote.
        folder = std::filesystem::temp_directory_path() /
                 (std::string("brawnex-play-bench-") + (withViews ? "views" : "bare"));
        std::filesystem::remove_all(folder);
        Platform::RuntimeOptions options;
        options.dataFolder = folder;
        options.clock =
            std::make_shared<Platform::FakeClock>(*Platform::FromCivil({2026, 12, 23, 9}));
        runtime = std::make_unique<Platform::Runtime>(options);
        scene = Brawnex::Scripts::SetupRelated::BuildMainScene(*runtime);
        // The views are attached before the first frame and the first notification, so they go
        // through the whole session. Without them error stays empty, which RunFrames takes as
        // success.
        if (withViews) {
            const auto built =
                Brawnex::Scripts::ViewRelated::BuildPlayScreen(*runtime, *runtime->GetScene());
            error = built ? std::string() : built.error().Text();
        }
        Frames(5);
        NotificationParam client(0);
        client.intData.Add(1);
        scene.app->Notify(Notification::ChooseClientInitially, &client);
        // These steps come before the treadmill button; StartTreadmill then follows the press, and
        // StartExercising follows ExerciseStarted. Nothing here tests that a step took effect:
        // RunFrames asks IsExercising once the session is built.
        for (TutorialType step : {TutorialType::CharacterChoose, TutorialType::HelpGetSlim,
                                  TutorialType::StartExercise}) {
            Tutorial(step);
        }
        scene.app->Notify(Notification::TreadmillButtonPressed);
        Tutorial(TutorialType::StartTreadmill);
        scene.app->Notify(Notification::ExerciseStarted);
        Tutorial(TutorialType::StartExercising);
        // A few seconds in: every second's rules have run and the containers have grown.
        Frames(300);
    }
    ~Session() {
        // Destroyed ahead of the folder, which is the runtime's data folder and must not be
        // removed while it is still in use.
        runtime.reset();
        std::filesystem::remove_all(folder);
    }
    // Sends one step as the integer value of its enum in intData, then runs two frames so that
    // components can act on it before the next step arrives.
    void Tutorial(TutorialType step) {
        NotificationParam param(0);
        param.intData.Add(static_cast<std::int32_t>(step));
        scene.app->Notify(Notification::TutorialButtonPressed, &param);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime->Frame(kFrame);
        }
    }
    bool IsExercising() const { return scene.app->GetIdleData()->isExercising; }

    std::filesystem::path folder;
    std::unique_ptr<Platform::Runtime> runtime;
    Brawnex::Scripts::SetupRelated::MainScene scene;
    std::string error;
};

void RunFrames(benchmark::State& state, bool withViews) {
    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    // Keeps the replaced sink for the last line of the function. Session lives in the inner block,
    // so both its set-up and its destruction happen while the log is silenced.
    auto previous = Dovrak::Utilities::D::SetSink(
        [](Dovrak::Utilities::DebugLevel, std::string_view, std::string_view) {});
    {
        Session session(withViews);
        // Either string can report a failure: error comes from BuildPlayScreen, scene.error from
        // the main scene. Both are tested before the exercising flag, so a failed build is not
        // reported as a session that is merely idle.
        if (!session.error.empty() || !session.scene.error.empty()) {
            state.SkipWithError("the scene or its screen could not be built");
        } else if (!session.IsExercising()) {
            state.SkipWithError("the session is not exercising: the frames would be too light");
        } else {
            // The session was built and warmed up above, outside this loop, so the time measured
            // is that of Frame alone.
            for (auto _ : state) {
                session.runtime->Frame(kFrame);
            }
            state.SetLabel(withViews ? "views attached, not drawn" : "no views");
        }
    }
    Dovrak::Utilities::D::SetSink(std::move(previous));
}

void BM_GameFrameWithViews(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_GameFrameWithViews)->Unit(benchmark::kMicrosecond);

void BM_GameFrameWithoutViews(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_GameFrameWithoutViews)->Unit(benchmark::kMicrosecond);

}  // namespace
