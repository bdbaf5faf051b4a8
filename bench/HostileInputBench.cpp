// Reading input from outside the build at sizes no author writes: a remote
// configuration of many keys (read, then written back as the values in
// force) and a UI layout of many siblings. Both should grow linearly.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/cloud/LocalRemoteConfigService.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/view/UiLayoutNodes.hpp"

namespace {

std::string ManyKeys(std::int64_t keys) {
    std::string text = "{";
    for (std::int64_t i = 0; i < keys; ++i) {
        text += (i > 0 ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    }
    return text + "}";
}

void RemoteConfigOfManyKeys(benchmark::State& state) {
    const std::string text = ManyKeys(state.range(0));
    for (auto _ : state) {
        auto values = Platform::LocalRemoteConfigService::ParseValues(text, "bench");
        benchmark::DoNotOptimize(Platform::LocalRemoteConfigService::ValuesToJson(*values));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(RemoteConfigOfManyKeys)
    ->RangeMultiplier(4)
    ->Range(10000, 640000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void LayoutOfManySiblings(benchmark::State& state) {
    std::string text = R"({"name": "A", "children": [)";
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        text += (i > 0 ? R"(,{"name": "N)" : R"({"name": "N)") + std::to_string(i) + "\"}";
    }
    text += "]}";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Platform::ParseUiLayout(text));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LayoutOfManySiblings)
    ->RangeMultiplier(4)
    ->Range(10000, 160000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
