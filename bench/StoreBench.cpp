// A purchase from the press to the diamonds credited and the save on disk,
// with a sandbox store that answers at once (at the next frame's drain): the
// press, the one frame that brings the answer, the ledger and save writes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "apps/cli/HeadlessGame.hpp"
#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"

namespace {

// A fresh data folder, removed when the game that used it has gone.
struct BenchFolder {
    explicit BenchFolder(const char* name) : path(std::filesystem::temp_directory_path() / name) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

void BM_PressToCreditedAndSaved(benchmark::State& state) {
    const BenchFolder folder("brawnex-store-bench");
    Brawnex::Cli::HeadlessGame game({.dataDir = folder.path});
    if (std::string error; !game.Boot(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 30; ++i) {
        game.Frame(1.0 / 30);
    }
    auto* data = game.App()->GetLevelData();
    for (auto _ : state) {
        const auto before = data->Diamonds();
        game.Press(Dovrak::Engine::Editable::ButtonType::Diamond3);
        game.Frame(1.0 / 30);
        if (!(before < data->Diamonds())) {
            state.SkipWithError("the purchase was not credited in one frame");
            break;
        }
    }
}
BENCHMARK(BM_PressToCreditedAndSaved)->Unit(benchmark::kMillisecond);

// The same frame without a purchase, to tell the purchase from the frame.
void BM_FrameWithoutPurchase(benchmark::State& state) {
    const BenchFolder folder("brawnex-store-bench-frame");
    Brawnex::Cli::HeadlessGame game({.dataDir = folder.path});
    if (std::string error; !game.Boot(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        game.Frame(1.0 / 30);
    }
}
BENCHMARK(BM_FrameWithoutPurchase)->Unit(benchmark::kMillisecond);

}  // namespace
