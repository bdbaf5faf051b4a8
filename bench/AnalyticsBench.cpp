// Analytics on the main thread and in the viewer. One event sent from play
// (a diamond spend: two events, to the social and the cloud service) must
// cost the frame at most 2 µs and never touch the disk there: the file sink's
// own thread writes, and the benchmark checks which thread that was. The
// viewer's summary over a million lines must take at most 3 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <thread>

#include "apps/cli/AnalyticsCommand.hpp"
#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "game/scenes/MainScene.hpp"
#include "platform/cloud/FakeRemoteConfigService.hpp"
#include "platform/cloud/FileAnalyticsSink.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/services/AnalyticsLine.hpp"

namespace {

using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;

// Empties and recreates a folder under the system temp directory, so leftovers of an earlier run
// can't add to the files being written or read. Two benchmarks must not share a name, or one would
// delete the other's data.
std::filesystem::path Scratch(const char* name) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Between timed chunks the queue is emptied, so every timed event is queued,
// none dropped: the figure is the cost of an event that reaches the file.
constexpr int kChunk = 1000;

void BM_AnalyticsEventOnTheMainThread(benchmark::State& state) {
    const std::filesystem::path folder = Scratch("brawnex-analytics-bench");
    // Discards debug output, so that logging doesn't count towards the timed cost of an event.
    Dovrak::Utilities::D::SetSink(
        [](Dovrak::Utilities::DebugLevel, std::string_view, std::string_view) {});
    auto clock = std::make_shared<Platform::FakeClock>(*Platform::FromCivil({2026, 12, 23, 9}));
    // Both are declared before the sink because its hook captures them by reference: locals die in
    // reverse order, so they outlive this function's hold on the sink.
    std::mutex threadsMutex;
    std::set<std::thread::id> writers;
    Platform::FileAnalyticsSinkOptions sinkOptions;
    sinkOptions.folder = folder / "analytics";
    // Each spend sends two events, so a chunk queues at most 2 * 1000 = 2000 of the 4000 places,
    // even if the writer takes nothing until the flush.
    sinkOptions.queueCapacity = 4 * kChunk;
    sinkOptions.beforeBatch = [&] {
        std::lock_guard lock(threadsMutex);
        writers.insert(std::this_thread::get_id());
    };
    auto sink = std::make_shared<Platform::FileAnalyticsSink>(clock, sinkOptions);
    {
        // The runtime lives in an inner scope, so it is gone before the writers are checked, and a
        // batch written during its teardown is checked too.
        Platform::RuntimeOptions options;
        options.clock = clock;
        options.dataFolder = folder;
        Platform::Runtime runtime(options);
        Brawnex::Scripts::SetupRelated::MainSceneOptions sceneOptions;
        sceneOptions.remoteConfig = std::make_shared<Platform::FakeRemoteConfigService>();
        sceneOptions.analytics = sink;
        const auto scene = Brawnex::Scripts::SetupRelated::BuildMainScene(runtime, sceneOptions);
        if (!scene.error.empty()) {
            state.SkipWithError(scene.error.c_str());
            return;
        }
        for (int i = 0; i < 5; ++i) {
            runtime.Frame(1.0 / 30);
        }
        // Writes out the events of the boot frames first, so the baseline includes them and the
        // timed loop starts on an empty queue.
        sink->Flush();
        const std::uint64_t writtenBefore = sink->Written();
        int inChunk = 0;
        for (auto _ : state) {
            // Built inside the loop, so the parameter and its two strings are part of the measured
            // cost. The amount goes first, then the placement.
            NotificationParam spend(Mode::stringData);
            spend.stringData.Add("20");
            spend.stringData.Add("Rehydration by Diamonds");
            scene.app->Notify(Notification::HardCurrencyAnalytics, &spend);
            if (++inChunk == kChunk) {
                // Waiting for the disk is kept off the clock; pausing once per 1000 events also
                // spreads the cost of the pause itself thinly.
                state.PauseTiming();
                sink->Flush();
                inChunk = 0;
                state.ResumeTiming();
            }
        }
        // The last chunk is usually partial: after 2500 iterations, 500 spends are still
        // unflushed, and the written count would miss them.
        sink->Flush();
        state.counters["dropped"] = static_cast<double>(sink->Dropped());
        state.counters["written"] = static_cast<double>(sink->Written() - writtenBefore);
    }
    // An item is one spend, not one analytics event.
    state.SetItemsProcessed(state.iterations());
    std::lock_guard lock(threadsMutex);
    if (writers.count(std::this_thread::get_id()) != 0) {
        state.SkipWithError("the main thread wrote analytics to the disk");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AnalyticsEventOnTheMainThread);

// Having no buffer of its own, it gets single characters through overflow and blocks through
// xsputn. Both report success, so the streams stay good and the summary pays for formatting but
// not for output.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// A million lines as a long session writes them: the catalogue's common
// events to both services, a bad line now and then.
std::filesystem::path MillionLineFolder() {
    // A function-local static, so the file is generated once per process however often the
    // benchmark function is entered.
    static const std::filesystem::path folder = [] {
        const std::filesystem::path data = Scratch("brawnex-analytics-summary-bench");
        std::filesystem::create_directories(data / "analytics");
        std::ofstream out(data / "analytics" / "events.jsonl");
        using Platform::AnalyticsService;
        const Platform::AnalyticsEvent kinds[] = {
            {AnalyticsService::Social,
             "ad_rewarded_shown",
             0.0,
             {{"character", "M1"}, {"placement", "OfflineEarning"}}},
            {AnalyticsService::Cloud,
             "hc_used",
             {},
             {{"character", "F1"}, {"amount", "20"}, {"placement", "Rehydration by Diamonds"}}},
            {AnalyticsService::Cloud,
             "daily_reward",
             {},
             {{"reward_day", std::int64_t{3}},
              {"reward_id", "diamonds_50"},
              {"reward_type", "video_claim"}}},
            {AnalyticsService::Social,
             "trivia_answered_correct",
             0.0,
             {{"question", "How many minutes of moderate exercise a week are advised?"}}},
            {AnalyticsService::Attribution, "ad_rewarded_shown", {}, {}},
        };
        for (int i = 0; i < 1'000'000; ++i) {
            if (i % 10'000 == 9'999) {
                out << "{\"time\":\"cut short\n";
                continue;
            }
            out << Platform::WriteAnalyticsLine(
                       {"2026-12-23T09:00:00.000", "0123456789abcdef", kinds[i % 5]})
                << "\n";
        }
        // Leaving the lambda closes the stream, so the file is complete before a caller gets the
        // path.
        return data;
    }();
    return folder;
}

void BM_AnalyticsSummaryOfAMillionLines(benchmark::State& state) {
    // Fetched before the loop, which keeps generating the file out of the timing.
    const std::filesystem::path data = MillionLineFolder();
    NullBuffer nothing;
    std::ostream out(&nothing);
    std::ostream err(&nothing);
    Brawnex::Cli::AnalyticsOptions options;
    options.dataDir = data;
    options.summary = true;
    for (auto _ : state) {
        if (Brawnex::Cli::RunAnalytics(options, out, err) != 0) {
            state.SkipWithError("the summary failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
}
// One pass is long, so the count is fixed at three instead of being left to the library.
BENCHMARK(BM_AnalyticsSummaryOfAMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
