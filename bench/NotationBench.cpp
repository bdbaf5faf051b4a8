// Every label is rewritten whenever its amount changes, in the notation the player chose; no
// notation may cost more than twice the suffix form. Each form writes the same spread of
// magnitudes: below 1000, the suffix and name range, past the last long name and far beyond.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/NumberNotation.hpp"

namespace {

using Dovrak::IdleGameEngine::IdleCurrency;
using Dovrak::IdleGameEngine::NumberNotation;

constexpr std::size_t kCount = 1024;  // a power of two: the index wraps with a mask
constexpr std::size_t kMask = kCount - 1;

// Normal forms with 0 to 120 digits (a quarter of them beyond 10^63, the last long name),
// and a few of 400 to 500 digits where the suffixes give way to "+e".
const std::array<IdleCurrency, kCount>& Amounts() {
    static const std::array<IdleCurrency, kCount> amounts = [] {
        std::array<IdleCurrency, kCount> made{};
        std::mt19937_64 random(45);
        std::uniform_real_distribution<double> mantissa(0.1, 1.0);
        std::uniform_int_distribution<std::int32_t> digits(0, 120);
        std::uniform_int_distribution<std::int32_t> far(400, 500);
        for (std::size_t i = 0; i < kCount; ++i) {
            made[i] = IdleCurrency(mantissa(random), i % 16 == 0 ? far(random) : digits(random));
        }
        return made;
    }();
    return amounts;
}

// A label shows a freshly computed amount: each call starts from the normal form.
void BM_Notation(benchmark::State& state) {
    const auto notation = static_cast<NumberNotation>(state.range(0));
    const auto& amounts = Amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        IdleCurrency amount = amounts[i & kMask];
        std::string text = ToShortString(amount, "#.##", notation);
        benchmark::DoNotOptimize(text);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

// The one-argument form every label calls, reading the thread's choice.
void BM_ThreadNotation(benchmark::State& state) {
    const Dovrak::IdleGameEngine::ScopedNumberNotation chosen(
        static_cast<NumberNotation>(state.range(0)));
    const auto& amounts = Amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        IdleCurrency amount = amounts[i & kMask];
        std::string text = amount.ToShortString("#.##");
        benchmark::DoNotOptimize(text);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void Forms(benchmark::internal::Benchmark* bench) {
    bench->ArgName("notation");
    for (const NumberNotation notation : {NumberNotation::Suffixes, NumberNotation::Scientific,
                                          NumberNotation::Engineering, NumberNotation::LongNames}) {
        bench->Arg(static_cast<std::int64_t>(notation));
    }
}

BENCHMARK(BM_Notation)->Apply(Forms);
BENCHMARK(BM_ThreadNotation)->Apply(Forms);

}  // namespace
