// Saving and loading a realistic save of four clients: the whole path a trip
// to the background and a launch take (attach, serialise, write and flush;
// read, parse, distribute).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/FileIO.hpp"
#include "engine/core/JsonRecord.hpp"
#include "engine/core/SaveLoadController.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/SaveGame.hpp"
#include "game/scenes/MainScene.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"

namespace {

struct BootedGame {
    BootedGame() {
        folder = std::filesystem::temp_directory_path() / "brawnex-save-bench";
        std::filesystem::remove_all(folder);
        Platform::RuntimeOptions options;
        options.dataFolder = folder;
        options.clock =
            std::make_shared<Platform::FakeClock>(*Platform::FromCivil({2026, 12, 23, 9}));
        runtime = std::make_unique<Platform::Runtime>(options);
        scene = Brawnex::Scripts::SetupRelated::BuildMainScene(*runtime);
        for (int i = 0; i < 5; ++i) {
            runtime->Frame(1.0 / 30);
        }
        controller = dynamic_cast<Dovrak::Engine::Core::SaveLoadController*>(
            scene.app->GetController(Dovrak::Engine::Core::ControllerType::SaveLoadController));
    }
    ~BootedGame() {
        runtime.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<Platform::Runtime> runtime;
    Brawnex::Scripts::SetupRelated::MainScene scene;
    Dovrak::Engine::Core::SaveLoadController* controller = nullptr;

    // False, with the benchmark marked skipped, when the game did not boot.
    bool Booted(benchmark::State& state) const {
        if (controller == nullptr || !scene.error.empty()) {
            state.SkipWithError("the game did not boot");
            return false;
        }
        return true;
    }
};

void BM_SaveFourClients(benchmark::State& state) {
    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    BootedGame game;
    if (!game.Booted(state)) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.controller->SaveData());
    }
    state.counters["clients"] =
        static_cast<double>(game.scene.app->GetIdleData()->idleLevels.size());
    state.counters["file_bytes"] = static_cast<double>(
        std::filesystem::file_size(Dovrak::Engine::Core::FileIO::GetSavePath()));
}
BENCHMARK(BM_SaveFourClients)->Unit(benchmark::kMicrosecond);

// What every trip to the background, every autosave tick and every lasting
// gain pays to learn that nothing changed: the record's text built and
// compared with the one last written.
void BM_DecideWhetherToWriteFourClients(benchmark::State& state) {
    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    BootedGame game;
    if (!game.Booted(state)) {
        return;
    }
    game.controller->SaveData();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.controller->SaveIfChanged());
    }
}
BENCHMARK(BM_DecideWhetherToWriteFourClients)->Unit(benchmark::kMicrosecond);

// An autosave while playing, as the main thread pays for it: play changed a
// client, so the state is hashed, its text made and handed to the save
// writer. The writer's disk write (with its flush) is waited for outside the
// timing, so each autosave finds the writer idle, as it does every 30 s.
void BM_AutosaveFourClients(benchmark::State& state) {
    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    BootedGame game;
    if (!game.Booted(state)) {
        return;
    }
    auto& level = game.scene.app->GetIdleData()->idleLevels.front();
    for (auto _ : state) {
        level.weightOfPlayer -= 0.25F;  // what a second of exercise does
        game.controller->SaveInBackground();
        state.PauseTiming();
        game.controller->WaitForWrites();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutosaveFourClients)->Unit(benchmark::kMicrosecond);

void BM_LoadFourClients(benchmark::State& state) {
    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    BootedGame game;
    if (!game.Booted(state)) {
        return;
    }
    game.controller->SaveData();
    auto* level = game.scene.app->GetLevelData();
    for (auto _ : state) {
        // What the controller's load does before it announces GameLoaded.
        Brawnex::Scripts::Data::SaveGame record;
        Dovrak::Engine::Core::FromJsonText(Dovrak::Engine::Core::FileIO::ReadData(), record);
        level->LoadData(std::move(record));
    }
}
BENCHMARK(BM_LoadFourClients)->Unit(benchmark::kMicrosecond);

}  // namespace
