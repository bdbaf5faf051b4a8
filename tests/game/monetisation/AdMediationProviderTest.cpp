// The ad provider on the booted main scene, with the simulated network: what
// the bus hears for each request and each answer, and the retry timers.
#include <gtest/gtest.h>

#include "game/monetisation/AdsFixture.hpp"

namespace {

using TestSupport::AdsFixture;
using N = Dovrak::Engine::Core::Notification;
using Platform::AdAnswer;
using Platform::AdFormat;

// Asks for ads through bus notifications and checks the result in the notifications delivered, the
// simulated network's load, show and fill counters, and the master volume. Boot builds the network
// from config, so a test changes config first, then steps frames until an ad is ready or a delay
// has run out. An ad stays up until Answer is called, which lets a test look at the game while it
// plays. The two constants index the per-format counters.
constexpr auto kInterstitial = static_cast<std::size_t>(AdFormat::Interstitial);
constexpr auto kRewarded = static_cast<std::size_t>(AdFormat::Rewarded);

class AdProviderTest : public AdsFixture {};

TEST_F(AdProviderTest, AnInterstitialAskedForBeforeOneLoadsIsShownOnceWhenItLoads) {
    config.interstitial.loadLatencySeconds = 6;
    Boot();
    Seconds(2.5);  // the load is under way, nothing is there yet
    ASSERT_FALSE(Provider().isInterstitialLoaded);
    Notify(N::ShowInterstitial);
    // The early request is held in this flag instead of being dropped. It has to be cleared once
    // the ad is shown, or the next interstitial to load would show itself unasked.
    EXPECT_TRUE(Provider().showInterstitialImmediately);
    EXPECT_EQ(Count(N::ShowingInterstitialAd), 0);

    Seconds(10);  // loads, then the 2-second notice, then the ad
    EXPECT_EQ(Count(N::ShowingInterstitialAd), 1);
    EXPECT_EQ(Count(N::ShowAdComplianceScreen), 1);
    EXPECT_EQ(network->GetCounts().shows[kInterstitial], 1);
    EXPECT_FALSE(Provider().showInterstitialImmediately);

    network->Answer(AdAnswer::Watch);
    Seconds(30);  // the next interstitial loads and stays loaded: no second show
    EXPECT_EQ(Count(N::InterstitialClosed), 1);
    EXPECT_EQ(Count(N::ShowingInterstitialAd), 1);
    EXPECT_EQ(network->GetCounts().shows[kInterstitial], 1);
    EXPECT_TRUE(Provider().isInterstitialLoaded);
}

TEST_F(AdProviderTest, WithAdsRemovedInterstitialsShowNothingAndRewardedVideosStillPlay) {
    Boot();
    UntilLoaded();
    // Set once both formats are loaded, so the missing interstitial below is due to this flag and
    // not to an empty slot.
    Level().SetAdsInactive(true);
    Notify(N::ShowInterstitial);
    Seconds(5);
    EXPECT_EQ(Count(N::ShowingInterstitialAd), 0);
    EXPECT_EQ(Count(N::ShowAdComplianceScreen), 0);
    EXPECT_EQ(network->GetCounts().shows[kInterstitial], 0);

    Notify(N::ShowRewardVideo);
    Frames(2);
    EXPECT_EQ(Count(N::ShowingRewardAd), 1);
    network->Answer(AdAnswer::Watch);
    Frames(2);
    EXPECT_EQ(Sequence({N::AdRewarded, N::RewardAdClosed}),
              (std::vector<N>{N::AdRewarded, N::RewardAdClosed}));
}

TEST_F(AdProviderTest, ASecondRequestDuringTheNoticeRestartsItsWait) {
    Boot();
    UntilLoaded();
    Notify(N::ShowInterstitial);
    Seconds(1.5);
    Notify(N::ShowInterstitial);  // the pending show is dropped and waits 2 s again
    Seconds(1.5);                 // 3 s after the first request, 1.5 after the second
    EXPECT_EQ(network->GetCounts().shows[kInterstitial], 0);
    Seconds(1);
    EXPECT_EQ(network->GetCounts().shows[kInterstitial], 1);
    // The notification goes out for each request, ahead of the notice's wait, so it counts two
    // although one ad reached the network. Use the network's counter to know what was really
    // shown.
    EXPECT_EQ(Count(N::ShowingInterstitialAd), 2);
    // Long enough for a leftover timer from the first request to fire and be counted.
    Seconds(5);
    EXPECT_EQ(network->GetCounts().shows[kInterstitial], 1);
}

struct AnswerRow {
    const char* name;
    AdAnswer answer;
    std::vector<N> heard;  // of AdRewarded and RewardAdClosed, in order
};

class RewardedAnswerTest : public AdsFixture, public ::testing::WithParamInterface<AnswerRow> {};

TEST_P(RewardedAnswerTest, TheBusHearsTheRewardOnlyForAVideoWatchedToTheEnd) {
    Boot();
    UntilLoaded();
    Notify(N::ShowRewardVideo);
    Frames(2);
    ASSERT_EQ(Count(N::ShowingRewardAd), 1);
    EXPECT_EQ(runtime->GetAudio().GetMasterVolume(), 0.0f);
    network->Answer(GetParam().answer);
    Frames(2);
    EXPECT_EQ(Sequence({N::AdRewarded, N::RewardAdClosed}), GetParam().heard);
    EXPECT_EQ(runtime->GetAudio().GetMasterVolume(), 1.0f);
    // The next video is asked for a second later.
    const int loads = network->GetCounts().loads[kRewarded];
    // The one-second delay plus a small margin. The count must rise by exactly one, as the new
    // video fills and then stays loaded.
    Seconds(1.2);
    EXPECT_EQ(network->GetCounts().loads[kRewarded], loads + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RewardedAnswerTest,
    ::testing::Values(AnswerRow{"Watched", AdAnswer::Watch, {N::AdRewarded, N::RewardAdClosed}},
                      AnswerRow{"ClosedEarly", AdAnswer::Skip, {N::RewardAdClosed}}),
    [](const auto& row) { return std::string(row.param.name); });

struct FillRow {
    const char* name;
    double latency;
    double seconds;
    int fewest;  // load requests per format over `seconds`
    int most;
};

class UnfilledLoadTest : public AdsFixture, public ::testing::WithParamInterface<FillRow> {};

TEST_P(UnfilledLoadTest, AFailedLoadIsAskedAgainOneSecondAfterItsAnswer) {
    config.interstitial.fillRate = 0;
    config.rewarded.fillRate = 0;
    config.interstitial.loadLatencySeconds = GetParam().latency;
    config.rewarded.loadLatencySeconds = GetParam().latency;
    Boot();
    Seconds(2.1);  // initialised, loading cycle started, first requests made
    // A copy taken as the baseline, so the requests made during start-up do not count towards the
    // row's range.
    const auto before = network->GetCounts().loads;
    Seconds(GetParam().seconds);
    for (std::size_t format : {kInterstitial, kRewarded}) {
        const int made = network->GetCounts().loads[format] - before[format];
        EXPECT_GE(made, GetParam().fewest) << format;
        EXPECT_LE(made, GetParam().most) << format;
    }
    // Confirms that the requests counted above followed failed loads and not ads that had been
    // used up.
    EXPECT_EQ(network->GetCounts().fills[kInterstitial], 0);
}

// The ranges come from one cycle: the latency, the one-second delay and a frame. With no latency
// that is 33 frames, and 20 s is 640 frames, so 19.4 cycles: 19 or 20 requests. With 2 s it is 97
// frames, and 30 s is 960 frames, so 9.9 cycles: 9 or 10.
INSTANTIATE_TEST_SUITE_P(Rows, UnfilledLoadTest,
                         ::testing::Values(
                             // A second, and a frame for the answer to arrive.
                             FillRow{"AnswerAtOnce", 0, 20, 19, 20},
                             FillRow{"AnswerAfterTwoSeconds", 2, 30, 9, 10}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AdProviderTest, ARewardedVideoAskedForWhileNoneIsReadyTellsThePlayer) {
    config.rewarded.fillRate = 0;
    Boot();
    Seconds(5);
    Notify(N::ShowRewardVideo);
    // No frame is stepped after the request, so both notifications must be delivered before Notify
    // returns.
    EXPECT_EQ(Count(N::NoAdsAvailable), 1);
    EXPECT_EQ(Count(N::NoAdsShow), 1);
    EXPECT_EQ(Count(N::ShowingRewardAd), 0);
}

struct CredentialRow {
    const char* setting;
    bool malformed;  // else missing
};

class AdCredentialTest : public AdsFixture, public ::testing::WithParamInterface<CredentialRow> {};

TEST_P(AdCredentialTest, WithoutAValidSettingAdsStayOffAndTheLogNamesOnlyTheSetting) {
    const std::string bad = "NOT-A-KEY-0123";
    for (auto& [name, value] : credentialValues) {
        if (name == GetParam().setting) {
            value = GetParam().malformed ? bad : "";
        }
    }
    // For a missing setting the entry leaves the list altogether, so the lookup made in Boot
    // returns nullopt for it.
    std::erase_if(credentialValues, [](const auto& row) { return row.second.empty(); });
    Boot();
    Seconds(5);
    EXPECT_TRUE(Provider().IsServiceOff());
    EXPECT_EQ(network->GetCounts().loads[kInterstitial], 0);
    Notify(N::ShowRewardVideo);
    EXPECT_EQ(Count(N::NoAdsAvailable), 1);
    bool named = false;
    for (const std::string& line : platformLog) {
        named =
            named || line.find(std::string("\"") + GetParam().setting + "\"") != std::string::npos;
        // Every log line is searched for all the values, not just the one the row breaks, since a
        // message about one setting could also print its neighbours.
        for (const std::string& secret :
             {bad, TestSupport::kTestSdkKey, TestSupport::kTestInterstitialUnit,
              TestSupport::kTestRewardedUnit}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(named);
}

// Each of the three settings is broken in at least one row, which shows that a single bad one
// turns the whole service off.
INSTANTIATE_TEST_SUITE_P(
    Rows, AdCredentialTest,
    ::testing::Values(CredentialRow{"sdkKey", false}, CredentialRow{"sdkKey", true},
                      CredentialRow{"interstitialUnit", true}, CredentialRow{"rvUnit", false}),
    [](const auto& row) {
        // The suffix keeps the two sdkKey rows apart, as GoogleTest needs unique names within a
        // suite.
        return std::string(row.param.setting) + (row.param.malformed ? "Malformed" : "Missing");
    });

TEST_F(AdProviderTest, AnInterstitialMutesTheGameWhileItPlaysAndClosesTheNotice) {
    Boot();
    UntilLoaded();
    Notify(N::ShowInterstitial);
    Seconds(2.2);
    ASSERT_EQ(network->GetCounts().shows[kInterstitial], 1);
    EXPECT_EQ(runtime->GetAudio().GetMasterVolume(), 0.0f);
    network->Answer(AdAnswer::Watch);
    Frames(2);
    // Comparing only the first entry pins the close as coming ahead of any hide, and leaves open
    // how many hides follow.
    EXPECT_EQ(Sequence({N::InterstitialClosed, N::HideAdComplianceScreen}).front(),
              N::InterstitialClosed);
    EXPECT_EQ(Count(N::InterstitialSeenAnalytics), 1);
    EXPECT_EQ(runtime->GetAudio().GetMasterVolume(), 1.0f);
}

}  // namespace
