// The busiest state of the play screen: the body score or the accessories
// pop-up open over it, reached exactly as the gallery reaches it (its fixture
// played headless with the screens built). Timed per frame at 60 frames a
// second: the logic and views alone (goal: 0.2 ms), and the software renderer
// drawing that state at 1080×1920 (goal: 4 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "apps/cli/HeadlessRun.hpp"
#include "apps/cli/ScreenFixtures.hpp"
#include "engine/core/D.hpp"
#include "game/views/PlayScreen.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Storage.hpp"
#include "platform/sdl/Offscreen.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;

const Brawnex::Cli::ScreenFixture* Fixture(std::string_view name) {
    for (const Brawnex::Cli::ScreenFixture& row : Brawnex::Cli::ScreenFixtures()) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

// Plays the gallery row `name` with the screens built, then hands the
// runtime, paused on the row's last frame, to `timed`. Why it could not, or empty.
std::string WithFixture(std::string_view name,
                        const std::function<void(Platform::Runtime&)>& timed) {
    const Brawnex::Cli::ScreenFixture* row = Fixture(name);
    if (row == nullptr) {
        return "no gallery row " + std::string(name);
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brawnex-views-bench-" + std::string(name));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Brawnex::Cli::RunOptions run;
    run.seconds = row->seconds;
    run.dataDir = folder / "data";
    run.seed = 1;
    run.start = std::string(row->start);
    run.script = folder / "row.script";
    if (!Platform::Storage::WriteAllText(
            *run.script,
            std::string(Brawnex::Cli::PrefixScript(row->prefix)) + std::string(row->script))) {
        return "cannot write " + run.script->string();
    }
    Brawnex::Cli::RunHooks hooks;
    hooks.onBooted = [](Platform::Runtime& runtime, Platform::Scene& scene) {
        return Brawnex::Scripts::ViewRelated::BuildPlayScreen(runtime, scene)
                   ? std::string()
                   : std::string("the play screen could not be built");
    };
    bool reached = false;
    hooks.beforeClose = [&](Platform::Runtime& runtime) {
        reached = true;
        timed(runtime);
        return true;
    };
    std::ostringstream out, err;
    const int code = Brawnex::Cli::RunHeadless(run, out, err, hooks);
    std::filesystem::remove_all(folder);
    if (code != 0 || !reached) {
        return "the row did not play: " + err.str();
    }
    return {};
}

// Both logs silenced: the frames must not be timed writing lines.
struct Quiet {
    Platform::ScopedLogSink platform{[](Platform::LogLevel, std::string_view) {}};
    Dovrak::Utilities::D::Sink previous = Dovrak::Utilities::D::SetSink(
        [](Dovrak::Utilities::DebugLevel, std::string_view, std::string_view) {});
    ~Quiet() { Dovrak::Utilities::D::SetSink(std::move(previous)); }
};

// Logic and views: every controller, tween and view of the frame; nothing drawn.
void BM_BusiestFrame(benchmark::State& state, std::string_view row) {
    Quiet quiet;
    const std::string error = WithFixture(row, [&state](Platform::Runtime& runtime) {
        for (auto _ : state) {
            runtime.Frame(kFrame);
        }
    });
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
    }
    state.SetLabel(std::string(row) + " open, 1/60 s frames");
}
BENCHMARK_CAPTURE(BM_BusiestFrame, body_score, "body_score")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BusiestFrame, accessories, "accessories")->Unit(benchmark::kMicrosecond);

// The state drawn by the renderer the screenshot command uses, at full size.
// `withFrames`: a frame of logic before each picture, so the labels that
// tick are drawn anew as in play; without, the same picture again (the
// text cache warm).
void BM_BusiestDraw(benchmark::State& state, std::string_view row, bool withFrames) {
    Quiet quiet;
    Platform::OffscreenCanvas canvas(1080, 1920);
    if (!canvas.IsReady()) {
        state.SkipWithError(canvas.Error().c_str());
        return;
    }
    const std::string error = WithFixture(row, [&](Platform::Runtime& runtime) {
        const Platform::Scene* scene = runtime.GetScene();
        if (scene == nullptr) {
            state.SkipWithError("no scene to draw");
            return;
        }
        canvas.Render(*scene);
        for (auto _ : state) {
            if (withFrames) {
                runtime.Frame(kFrame);
            }
            canvas.Render(*runtime.GetScene());
        }
    });
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
    }
    state.SetLabel(std::string(row) + (withFrames ? " open, a frame then a picture"
                                                  : " open, the same picture again"));
}
BENCHMARK_CAPTURE(BM_BusiestDraw, body_score, "body_score", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusiestDraw, accessories, "accessories", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusiestDraw, body_score_playing, "body_score", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusiestDraw, accessories_playing, "accessories", true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
