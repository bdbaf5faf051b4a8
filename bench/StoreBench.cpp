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

void BM_PressToCreditedAndSaved(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "brawnex-store-bench";
    std::filesystem::remove_all(folder);
    Brawnex::Cli::HeadlessGame game({.dataDir = folder});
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
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PressToCreditedAndSaved)->Unit(benchmark::kMillisecond);

// The same frame without a purchase, to tell the purchase from the frame.
void BM_FrameWithoutPurchase(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "brawnex-store-bench-frame";
    std::filesystem::remove_all(folder);
    Brawnex::Cli::HeadlessGame game({.dataDir = folder});
    if (std::string error; !game.Boot(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        game.Frame(1.0 / 30);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FrameWithoutPurchase)->Unit(benchmark::kMillisecond);

}  // namespace
