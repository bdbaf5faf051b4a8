// Feeds arbitrary bytes to the tuning loaders as one of the seven tuning files
// (the first byte picks which; the rest is the file), the other six being the
// shipped ones. The file's loader must accept the text or refuse it with an
// error, and never throw or crash.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzFolder.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/AccessoriesData.hpp"
#include "game/data/IdleAssets.hpp"
#include "game/data/IdleCardioBodyScoreData.hpp"
#include "game/data/IdleMuscleBodyScoreData.hpp"
#include "game/data/MusicData.hpp"
#include "game/data/ObjectiveData.hpp"
#include "game/data/TuningLoader.hpp"
#include "game/data/TutorialData.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"

namespace {

// True when `done` succeeded; else false with its message in `error`.
bool Passed(const Platform::Result<void>& done, std::string& error) {
    if (!done) {
        error = done.error().Text();
    }
    return done.ok();
}

namespace Data = Brawnex::Scripts::Data;
namespace Idle = Dovrak::IdleGameEngine;

constexpr std::array<std::string_view, 8> kFiles = {
    "level_common.json", "idle_holder.json", "idle_common.json", "music.json",
    "accessories.json",  "tutorial.json",    "body_scores.json", "objectives.json",
};

// The shipped files in the scratch folder, and the level and idle data read
// from them once, which the unlock-price check of a fuzzed file compares with.
struct Shipped {
    FuzzSupport::FuzzFolder folder;
    std::array<std::string, kFiles.size()> texts;
    std::unique_ptr<Platform::Runtime> runtime;
    Dovrak::Engine::Editable::LevelCommonData* level = nullptr;
    Idle::IdleCommonData* common = nullptr;

    Shipped() {
        const std::filesystem::path assets = Data::DefaultAssetsFolder();
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            texts[i] = FuzzSupport::ReadFile(assets / "tuning" / kFiles[i]);
            if (texts[i].empty()) {
                __builtin_trap();  // run from a tree without its assets
            }
            folder.Write(std::filesystem::path("tuning") / kFiles[i], texts[i]);
        }
        runtime = std::make_unique<Platform::Runtime>(Options(folder));
        Platform::SceneObject& data = runtime->NewScene("shipped").CreateObject("Data");
        level = &data.AddComponent<Dovrak::Engine::Editable::LevelCommonData>();
        common = &data.AddComponent<Idle::IdleCommonData>();
        auto& holder = data.AddComponent<Idle::IdleHolderData>();
        std::string error;
        if (!Passed(Data::LoadLevelCommonTuning(folder.Root(), *level), error) ||
            !Passed(Data::LoadIdleAssets(folder.Root(), *common, holder), error)) {
            __builtin_trap();  // the shipped tuning itself is refused
        }
    }

    // A runtime without a temporary folder of its own: one per execution.
    static Platform::RuntimeOptions Options(const FuzzSupport::FuzzFolder& folder) {
        Platform::RuntimeOptions options;
        options.dataFolder = folder.Root() / "data";
        return options;
    }
};

Shipped& Files() {
    // Thread-local, so it goes before the thread's table of scene objects,
    // which its construction sets up.
    thread_local Shipped shipped;
    return shipped;
}

// Loads file `which` of the folder with its loader, into fresh components;
// false with `error` on a refusal.
bool Load(std::size_t which, const Shipped& shipped, std::string& error) {
    const std::filesystem::path& assets = shipped.folder.Root();
    Platform::Runtime runtime(Shipped::Options(shipped.folder));
    Platform::SceneObject& data = runtime.NewScene("fuzz").CreateObject("Data");
    switch (which) {
        case 0: {
            auto& level = data.AddComponent<Dovrak::Engine::Editable::LevelCommonData>();
            return Passed(Data::LoadLevelCommonTuning(assets, level), error) &&
                   Passed(Data::CheckUnlockPrices(level, *shipped.common), error);
        }
        case 1:
        case 2: {
            auto& common = data.AddComponent<Idle::IdleCommonData>();
            auto& holder = data.AddComponent<Idle::IdleHolderData>();
            return Passed(Data::LoadIdleAssets(assets, common, holder), error) &&
                   Passed(Data::CheckUnlockPrices(*shipped.level, common), error);
        }
        case 3:
            return Passed(Data::LoadMusicTuning(assets, data.AddComponent<Data::MusicData>()),
                          error);
        case 4:
            return Passed(
                Data::LoadAccessoriesTuning(assets, data.AddComponent<Data::AccessoriesData>()),
                error);
        case 5:
            return Passed(Data::LoadTutorialTuning(assets, data.AddComponent<Data::TutorialData>()),
                          error);
        case 7: {
            auto& objectives = data.AddComponent<Data::ObjectiveData>();
            return Passed(Data::LoadObjectiveTuning(assets, objectives), error) &&
                   Passed(Data::CheckObjectivePools(objectives, *shipped.common), error);
        }
        default:
            return Passed(Data::LoadBodyScoreTuning(
                              assets, data.AddComponent<Data::IdleCardioBodyScoreData>(),
                              data.AddComponent<Data::IdleMuscleBodyScoreData>()),
                          error);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    Shipped& shipped = Files();
    const std::size_t which = data[0] % kFiles.size();
    const std::filesystem::path file = std::filesystem::path("tuning") / kFiles[which];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    shipped.folder.Write(file, text);
    std::string error;
    if (!Load(which, shipped, error) && error.empty()) {
        __builtin_trap();  // a refusal must say why
    }
    shipped.folder.Write(file, shipped.texts[which]);
    return 0;
}
