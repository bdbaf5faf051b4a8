// The simulated ad network on its own: its settings file refused key by key,
// its answers through the main-thread queue, and its seeded draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/services/SimulatedAdNetwork.hpp"

namespace {

using Platform::AdAnswer;
using Platform::SimulatedAdConfig;

struct ConfigRow {
    const char* name;
    const char* text;
    const char* error;  // part of the refusal; empty: accepted
};

class AdConfigTest : public ::testing::TestWithParam<ConfigRow> {};

// An accepted row has an empty error and ends early. For the others, the refusal must contain both
// the path passed to the parser and the row's fragment, so whoever reads it can find the setting.
TEST_P(AdConfigTest, ABadValueIsRefusedWithTheFileAndTheKey) {
    const auto parsed = Platform::ParseSimulatedAdConfig(GetParam().text, "assets/ads.json");
    if (std::string(GetParam().error).empty()) {
        EXPECT_TRUE(parsed.ok()) << parsed.error().Text();
        return;
    }
    // This has to be fatal, because the next line reads the error, which only a refused parse has.
    ASSERT_FALSE(parsed.ok());
    const std::string text = parsed.error().Text();
    EXPECT_NE(text.find("assets/ads.json"), std::string::npos) << text;
    EXPECT_NE(text.find(GetParam().error), std::string::npos) << text;
}

// The rows mark the edges of each range: a fill rate or latency of 0 and a close rate of 1 are
// accepted, while 1.5, -1 and a duration of 0 are refused. "fillrate" differs from the real key
// only in case and is still refused, not ignored. Broken JSON has no key to name, so its row
// expects just the path.
INSTANTIATE_TEST_SUITE_P(
    Rows, AdConfigTest,
    ::testing::Values(
        ConfigRow{"Empty", "{}", ""},
        ConfigRow{"Full",
                  R"({"answer":"wait","interstitial":{"fillRate":0,"loadLatencySeconds":0},)"
                  R"("rewarded":{"earlyCloseRate":1,"durationSeconds":0.5}})",
                  ""},
        ConfigRow{"RateAboveOne", R"({"rewarded":{"fillRate":1.5}})", "rewarded.fillRate"},
        ConfigRow{"NegativeLatency", R"({"interstitial":{"loadLatencySeconds":-1}})",
                  "interstitial.loadLatencySeconds"},
        ConfigRow{"TextForNumber", R"({"rewarded":{"durationSeconds":"5"}})",
                  "rewarded.durationSeconds: must be a number"},
        ConfigRow{"ZeroDuration", R"({"rewarded":{"durationSeconds":0}})",
                  "rewarded.durationSeconds"},
        ConfigRow{"MisspeltKey", R"({"rewarded":{"fillrate":1}})", "rewarded.fillrate"},
        ConfigRow{"UnknownFormat", R"({"banner":{}})", "banner"},
        ConfigRow{"BadAnswer", R"({"answer":"sometimes"})", "answer"},
        ConfigRow{"NotJson", "{", "assets/ads.json"}),
    [](const auto& row) { return std::string(row.param.name); });

// Drives the network through a whole session and writes each callback into one list, so a test can
// compare both what happened and in which order. The callbacks hold this object's address, so a
// harness must stay where it was built.
class Harness {
public:
    explicit Harness(SimulatedAdConfig config, std::uint64_t seed = 1)
        : network(queue, time, config, seed) {
        Platform::AdNetworkCallbacks c;
        c.initialised = [this](const std::string&) { heard.push_back("initialised"); };
        c.rewardedLoaded = [this](const std::string&) { heard.push_back("loaded"); };
        c.rewardedLoadFailed = [this](const std::string&) { heard.push_back("load failed"); };
        c.rewardedDisplayed = [this](const std::string&) { heard.push_back("displayed"); };
        c.rewardedDisplayFailed = [this](const std::string&) { heard.push_back("display failed"); };
        c.rewardedRewardEarned = [this](const std::string&, const std::string&, std::int32_t) {
            heard.push_back("reward");
        };
        c.rewardedHidden = [this](const std::string&) { heard.push_back("hidden"); };
        // The callbacks go in before Initialise so that its own answer is heard, and the key goes
        // in before it because without one nothing loads. The "initialised" entry still waits for
        // the first drain.
        network.SetCallbacks(c);
        network.SetSdkKey(Platform::Secret("key"));
        network.Initialise();
    }
    // Real time moves on and the main thread drains, as a frame does.
    void Advance(double seconds) {
        // Time moves in small steps with a drain after each, so an answer that leads to another
        // event is followed up within the same call. Advance(0.1) makes two steps.
        for (double t = 0; t < seconds; t += 0.05) {
            time.unscaledTime += 0.05;
            queue.Drain();
        }
    }

    // The queue and the time are declared before the network because its constructor is handed
    // both, and members are built in the order of declaration.
    Platform::MainThreadQueue queue;
    Platform::Time time;
    Platform::SimulatedAdNetwork network;
    std::vector<std::string> heard;
};

TEST(SimulatedAdNetwork, CallbacksArriveOnlyWhenTheMainThreadDrains) {
    SimulatedAdConfig config;
    // With no latency the load could be answered at once, so the empty list before the drain shows
    // that even an immediate answer goes through the queue.
    config.rewarded.loadLatencySeconds = 0;
    Harness h(config);
    h.network.LoadRewarded("unit");
    EXPECT_TRUE(h.heard.empty());
    h.queue.Drain();
    EXPECT_EQ(h.heard, (std::vector<std::string>{"initialised", "loaded"}));
    EXPECT_TRUE(h.network.IsRewardedReady("unit"));
    EXPECT_FALSE(h.network.IsRewardedReady("another"));
}

struct ShowRow {
    const char* name;
    std::optional<AdAnswer> answerBefore;  // given before the show
    std::optional<AdAnswer> answerDuring;  // given while on screen
    std::vector<std::string> heard;        // after the load
};

class ShowTest : public ::testing::TestWithParam<ShowRow> {};

TEST_P(ShowTest, AnAdEndsAsItIsAnswered) {
    SimulatedAdConfig config;
    // In this mode an ad does not end by itself, so each row's outcome comes from its own answers.
    // The row without any is still at "displayed" after 31 seconds.
    config.answer = Platform::AdAnswerMode::Wait;
    config.rewarded.loadLatencySeconds = 0;
    Harness h(config);
    h.network.LoadRewarded("unit");
    h.Advance(0.1);
    // Drops "initialised" and "loaded", so the rows list only what the show itself causes.
    h.heard.clear();
    if (GetParam().answerBefore) {
        // No ad is on screen yet, so the network has to keep this answer for the coming show.
        h.network.Answer(*GetParam().answerBefore);
    }
    h.network.ShowRewarded("unit");
    h.Advance(1);
    if (GetParam().answerDuring) {
        h.network.Answer(*GetParam().answerDuring);
    }
    h.Advance(30);
    EXPECT_EQ(h.heard, GetParam().heard);
    // Only rows that end in "hidden" require an empty screen. The check for an empty list stands
    // before back(), which must not be called on one.
    EXPECT_FALSE(h.network.OnScreen().has_value() && !GetParam().heard.empty() &&
                 GetParam().heard.back() == "hidden");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ShowTest,
    ::testing::Values(
        ShowRow{
            "WatchedOnScreen", std::nullopt, AdAnswer::Watch, {"displayed", "reward", "hidden"}},
        ShowRow{"SkippedOnScreen", std::nullopt, AdAnswer::Skip, {"displayed", "hidden"}},
        ShowRow{"NoAnswerStays", std::nullopt, std::nullopt, {"displayed"}},
        ShowRow{
            "WatchGivenBefore", AdAnswer::Watch, std::nullopt, {"displayed", "reward", "hidden"}},
        ShowRow{"FailGivenBefore", AdAnswer::Fail, std::nullopt, {"display failed"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SimulatedAdNetwork, AShowWithNothingLoadedFailsToDisplay) {
    Harness h(SimulatedAdConfig{});
    h.network.ShowRewarded("unit");
    h.queue.Drain();
    EXPECT_EQ(h.heard, (std::vector<std::string>{"initialised", "display failed"}));
}

TEST(SimulatedAdNetwork, TheSameSeedFillsTheSameLoads) {
    SimulatedAdConfig config;
    // At one half, each draw can go either way, so 64 rounds leave a long pattern of fills and
    // failures for the seeds to be compared by.
    config.rewarded.fillRate = 0.5;
    config.rewarded.loadLatencySeconds = 0;
    const auto fills = [&config](std::uint64_t seed) {
        // Each call builds a new harness, so both runs with seed 3 draw from the very start.
        Harness h(config, seed);
        for (int i = 0; i < 64; ++i) {
            h.network.LoadRewarded("unit");
            h.queue.Drain();
            if (h.network.IsRewardedReady("unit")) {  // used up, so the next load draws again
                h.network.ShowRewarded("unit");
                h.queue.Drain();
                h.network.Answer(AdAnswer::Skip);
                h.queue.Drain();
            }
        }
        return h.heard;
    };
    EXPECT_EQ(fills(3), fills(3));
    EXPECT_NE(fills(3), fills(4));
}

TEST(SimulatedAdNetwork, WithoutAKeyNothingLoads) {
    Platform::MainThreadQueue queue;
    Platform::Time time;
    // Built by hand because the harness always sets a key.
    Platform::SimulatedAdNetwork network(queue, time, {}, 1);
    network.Initialise();
    network.LoadRewarded("unit");
    queue.Drain();
    EXPECT_FALSE(network.IsRewardedReady("unit"));
    // Readiness alone would not settle it, since a load still waiting out its latency is not ready
    // either; the count shows that none was taken on.
    EXPECT_EQ(network.GetCounts().loads[1], 0);
}

}  // namespace

namespace {

TEST(SimulatedAdNetwork, ALoadAskedForWhileOneIsUnderWayJoinsIt) {
    SimulatedAdConfig config;
    config.rewarded.loadLatencySeconds = 3;
    Harness h(config);
    h.network.LoadRewarded("unit");
    h.Advance(2);
    h.network.LoadRewarded("unit");  // the first one's answer still comes on time
    // This brings the clock to about 3.2 s: past the first request's answer at 3 s, but short of
    // the 5 s a restarted wait would need. A single "loaded" therefore means that the second
    // request neither restarted the wait nor got an answer of its own.
    h.Advance(1.2);
    EXPECT_EQ(h.heard, (std::vector<std::string>{"initialised", "loaded"}));
    h.network.LoadRewarded("unit");  // ready: answered at once
    h.Advance(0.1);
    EXPECT_EQ(h.heard, (std::vector<std::string>{"initialised", "loaded", "loaded"}));
    // The third request was answered from the ad already held, so "loaded" was heard twice for one
    // fill.
    EXPECT_EQ(h.network.GetCounts().fills[1], 1);
}

}  // namespace
