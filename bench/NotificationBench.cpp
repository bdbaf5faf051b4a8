// Times a notification that no controller handles: the cost every notification pays per controller.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/AllocationCounter.hpp"
#include "bench/BenchScene.hpp"

namespace {

using Brawnex::Bench::BenchScene;
using Brawnex::Bench::IgnoringController;
using Dovrak::Engine::Core::Notification;
namespace AllocationCounter = Brawnex::Bench::AllocationCounter;

void BM_NotifyIgnoredByEveryController(benchmark::State& state) {
    const int controllers = static_cast<int>(state.range(0));
    BenchScene scene({.ignoringControllers = controllers, .ticker = false, .updateActions = 0});
    if (scene.ControllerCount() != static_cast<std::size_t>(controllers)) {
        state.SkipWithError("the hub does not hold the expected controllers");
        return;
    }
    if (!AllocationCounter::SelfCheck()) {
        state.SkipWithError("the allocation counter does not see allocations");
        return;
    }
    // Every component has started, as in a running game.
    scene.GetRuntime().Frame(1.0 / 60);
    const Dovrak::Engine::Core::ApplicationGame* app = &scene.App();

    AllocationCounter::Begin();
    for (auto _ : state) {
        // SecondTick is ignored by the test controller; nothing else is on the list.
        app->Notify(Notification::SecondTick);
        benchmark::ClobberMemory();
    }
    const auto counted = AllocationCounter::End();

    // Outside the timing: one notification they do handle must reach every one
    // of them, or the loop above timed a shorter delivery than it claims.
    app->Notify(Notification::DataReset);
    int reached = 0;
    scene.ForEachIgnoring([&reached](const IgnoringController& c) { reached += c.resets == 1; });
    if (reached != controllers) {
        state.SkipWithError("a notification did not reach every controller");
        return;
    }

    state.SetItemsProcessed(state.iterations() * controllers);
    // Seconds per controller (printed with an SI prefix, e.g. "1.5ns").
    state.counters["per_controller"] = benchmark::Counter(
        static_cast<double>(controllers),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_notify"] = benchmark::Counter(
        static_cast<double>(counted.allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NotifyIgnoredByEveryController)->Arg(40);

// The common case in the game: a notification that few controllers handle.
// Forty controllers, three of which (first, middle, last) count SecondTick;
// arg 0: every one hears everything, arg 1: every one declares its rows.
void BM_NotifyHandledByThreeOfForty(benchmark::State& state) {
    constexpr int kControllers = 40;
    constexpr int kHandlers = 3;
    BenchScene scene({.ignoringControllers = kControllers - kHandlers,
                      .tickCountingControllers = kHandlers,
                      .declaredRows = state.range(0) != 0,
                      .ticker = false,
                      .updateActions = 0});
    if (scene.ControllerCount() != static_cast<std::size_t>(kControllers)) {
        state.SkipWithError("the hub does not hold the expected controllers");
        return;
    }
    scene.GetRuntime().Frame(1.0 / 60);
    const Dovrak::Engine::Core::ApplicationGame* app = &scene.App();

    AllocationCounter::Begin();
    for (auto _ : state) {
        app->Notify(Notification::SecondTick);
        benchmark::ClobberMemory();
    }
    const auto counted = AllocationCounter::End();

    // Every handler must have heard every notification, or a shorter delivery was timed.
    if (scene.TicksCounted() != static_cast<std::uint64_t>(state.iterations()) * kHandlers) {
        state.SkipWithError("a handler missed a notification");
        return;
    }
    state.counters["allocs_per_notify"] = benchmark::Counter(
        static_cast<double>(counted.allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NotifyHandledByThreeOfForty)->Arg(0)->Arg(1);

// The same controllers called straight from an array of pointers: a virtual
// call and a switch per controller and nothing else. It shows what this
// machine allows, so the bus's own share of the figure above can be read off.
[[gnu::noinline]] void CallEach(const std::vector<Dovrak::Engine::Core::Controller*>& list,
                                Notification notification) {
    for (Dovrak::Engine::Core::Controller* controller : list) {
        controller->OnNotificationReceived(notification, nullptr);
    }
}

// Arg 0: forty controllers of one class; arg 1: the forty of the three-of-forty
// case, three of them of another class, whose calls the processor predicts worse.
void BM_FloorVirtualCallAndSwitch(benchmark::State& state) {
    constexpr int kControllers = 40;
    const bool mixed = state.range(0) != 0;
    BenchScene scene({.ignoringControllers = mixed ? kControllers - 3 : kControllers,
                      .tickCountingControllers = mixed ? 3 : 0,
                      .ticker = false,
                      .updateActions = 0});
    std::vector<Dovrak::Engine::Core::Controller*> list;
    for (const auto& ref : scene.App().GetAllControllers()) {
        list.push_back(ref.Get());
    }
    if (list.size() != static_cast<std::size_t>(kControllers)) {
        state.SkipWithError("the hub does not hold the expected controllers");
        return;
    }
    // Hidden from the optimiser, so it can neither devirtualise nor fold the switch.
    benchmark::DoNotOptimize(list.data());
    Notification notification = Notification::SecondTick;
    benchmark::DoNotOptimize(notification);

    for (auto _ : state) {
        CallEach(list, notification);
        benchmark::ClobberMemory();
    }

    state.SetItemsProcessed(state.iterations() * kControllers);
    state.counters["per_controller"] = benchmark::Counter(
        static_cast<double>(kControllers),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FloorVirtualCallAndSwitch)->Arg(0)->Arg(1);

}  // namespace
