// Arithmetic runs several times per frame for every producer and every shown price, and each
// label is redrawn every frame: these measure IdleCurrency beside a plain double doing the same.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>

#include "idle_engine/IdleCurrency.hpp"

namespace {

using Dovrak::IdleGameEngine::IdleCurrency;

constexpr std::size_t kCount = 256;  // a power of two: the index wraps with a mask
constexpr std::size_t kMask = kCount - 1;

// The same amounts as plain doubles and as IdleCurrency, spread from 1 to 10^30 so that the
// exponent gaps (equal, small, beyond 16 digits) and the normalising steps vary per call.
struct Operands {
    std::array<double, kCount> plain{};
    std::array<IdleCurrency, kCount> amounts{};

    Operands() {
        std::mt19937_64 random(2024);
        std::uniform_real_distribution<double> decade(0.0, 30.0);
        for (std::size_t i = 0; i < kCount; ++i) {
            plain[i] = std::pow(10.0, decade(random));
            amounts[i] = IdleCurrency(plain[i]);
        }
    }
};

const Operands& Data() {
    static const Operands operands;
    return operands;
}

// Each iteration takes a different pair (i, i + 37), so no result can be folded or hoisted.
template <typename T, typename Operation>
void RunPairs(benchmark::State& state, const std::array<T, kCount>& values, Operation operation) {
    std::size_t i = 0;
    for (auto _ : state) {
        auto result = operation(values[i & kMask], values[(i + 37) & kMask]);
        benchmark::DoNotOptimize(result);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Add_IdleCurrency(benchmark::State& state) {
    RunPairs(state, Data().amounts, [](IdleCurrency a, IdleCurrency b) { return a + b; });
}
void BM_Add_double(benchmark::State& state) {
    RunPairs(state, Data().plain, [](double a, double b) { return a + b; });
}
void BM_Subtract_IdleCurrency(benchmark::State& state) {
    RunPairs(state, Data().amounts, [](IdleCurrency a, IdleCurrency b) { return a - b; });
}
void BM_Subtract_double(benchmark::State& state) {
    RunPairs(state, Data().plain, [](double a, double b) { return a - b; });
}
void BM_Multiply_IdleCurrency(benchmark::State& state) {
    RunPairs(state, Data().amounts, [](IdleCurrency a, IdleCurrency b) { return a * b; });
}
void BM_Multiply_double(benchmark::State& state) {
    RunPairs(state, Data().plain, [](double a, double b) { return a * b; });
}
void BM_Divide_IdleCurrency(benchmark::State& state) {
    RunPairs(state, Data().amounts, [](IdleCurrency a, IdleCurrency b) { return a / b; });
}
void BM_Divide_double(benchmark::State& state) {
    RunPairs(state, Data().plain, [](double a, double b) { return a / b; });
}
void BM_Compare_IdleCurrency(benchmark::State& state) {
    RunPairs(state, Data().amounts, [](IdleCurrency a, IdleCurrency b) { return a < b; });
}
void BM_Compare_double(benchmark::State& state) {
    RunPairs(state, Data().plain, [](double a, double b) { return a < b; });
}
// The three-way form, -1, 0 or 1, beside its plain counterpart.
void BM_CompareThreeWay_IdleCurrency(benchmark::State& state) {
    RunPairs(state, Data().amounts,
             [](IdleCurrency a, IdleCurrency b) { return IdleCurrency::Compare(a, b); });
}
void BM_CompareThreeWay_double(benchmark::State& state) {
    RunPairs(state, Data().plain, [](double a, double b) { return (a > b) - (a < b); });
}

// A label shows a freshly computed amount: each call starts from the normal form.
void BM_ToShortString(benchmark::State& state) {
    const auto& amounts = Data().amounts;
    std::size_t i = 0;
    for (auto _ : state) {
        IdleCurrency amount = amounts[i & kMask];
        std::string text = amount.ToShortString("#.##");
        benchmark::DoNotOptimize(text);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

// The same amounts below 1000 (no suffix), where the mantissa is the whole text.
void BM_ToShortString_Small(benchmark::State& state) {
    std::array<IdleCurrency, kCount> amounts{};
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> value(0.01, 999.0);
    for (auto& amount : amounts) {
        amount = IdleCurrency(value(random));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        IdleCurrency amount = amounts[i & kMask];
        std::string text = amount.ToShortString("#.##");
        benchmark::DoNotOptimize(text);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_Add_IdleCurrency);
BENCHMARK(BM_Add_double);
BENCHMARK(BM_Subtract_IdleCurrency);
BENCHMARK(BM_Subtract_double);
BENCHMARK(BM_Multiply_IdleCurrency);
BENCHMARK(BM_Multiply_double);
BENCHMARK(BM_Divide_IdleCurrency);
BENCHMARK(BM_Divide_double);
BENCHMARK(BM_Compare_IdleCurrency);
BENCHMARK(BM_Compare_double);
BENCHMARK(BM_CompareThreeWay_IdleCurrency);
BENCHMARK(BM_CompareThreeWay_double);
BENCHMARK(BM_ToShortString);
BENCHMARK(BM_ToShortString_Small);

}  // namespace
