// The window's test ad: shown while the simulated network has an ad on
// screen, counting down, and closed early for nothing by its button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.hpp"
#include "platform/core/Scene.hpp"
#include "platform/sdl/TestAd.hpp"

namespace {

// Drives the test ad's screen against a simulated ad network, with no real ads and no waiting.
// SetUp wires the network to the runtime's queue and time, registers the callbacks, adds the ad to
// a scene and loads one rewarded unit, so a test can show it at once. Time passes through Frames,
// a quarter second a frame, and heard keeps the callbacks in the order they arrived.
class TestAdFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SimulatedAdConfig config;
        // With no latency, the two frames at the end of SetUp are enough for the ad to load.
        config.rewarded.loadLatencySeconds = 0;
        config.rewarded.durationSeconds = 3;
        config.rewarded.earlyCloseRate = 1;  // a person answers, not the draws
        // A rate of 1 would have the draws close the ad early; the countdown test gets its reward
        // only because ForAPerson leaves closing to the button.
        config = Platform::ForAPerson(config);
        network = std::make_shared<Platform::SimulatedAdNetwork>(runtime.GetMainThreadQueue(),
                                                                 runtime.GetTime(), config, 1);
        Platform::AdNetworkCallbacks callbacks;
        callbacks.rewardedRewardEarned = [this](const std::string&, const std::string&,
                                                std::int32_t) { heard.push_back("reward"); };
        callbacks.rewardedHidden = [this](const std::string&) { heard.push_back("hidden"); };
        network->SetCallbacks(callbacks);
        network->SetSdkKey(Platform::Secret("key"));
        network->Initialise();
        Platform::Scene& scene = runtime.NewScene("Ads");
        Platform::AddTestAd(scene, network);
        scene.Activate();
        network->LoadRewarded("unit");
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Frame(0.25);
        }
    }
    // The screen object exists even while no ad is shown; it is only inactive, so it can be asked
    // for at any time after SetUp.
    Platform::SceneObject& Screen() { return *runtime.GetScene()->Find("TestAd/Screen"); }
    std::string Text(const char* path) {
        return runtime.GetScene()->Find(path)->GetComponent<Platform::TextLabel>()->text;
    }

    Platform::Runtime runtime;
    std::shared_ptr<Platform::SimulatedAdNetwork> network;
    std::vector<std::string> heard;
};

TEST_F(TestAdFixture, ARewardedAdCountsDownAndPaysAtItsEnd) {
    EXPECT_FALSE(Screen().IsActiveSelf());
    network->ShowRewarded("unit");
    Frames(1);
    ASSERT_TRUE(Screen().IsActiveSelf());
    EXPECT_EQ(Text("TestAd/Screen/Kind"), "Rewarded video");
    EXPECT_EQ(Text("TestAd/Screen/Dial/Seconds"), "3");
    EXPECT_EQ(Text("TestAd/Screen/Close/Text"), "Close (no reward)");
    // Twenty frames are 5 seconds, well past the ad's 3. The reward must be heard before the
    // hiding.
    Frames(20);
    EXPECT_EQ(heard, (std::vector<std::string>{"reward", "hidden"}));
    EXPECT_FALSE(Screen().IsActiveSelf());
}

TEST_F(TestAdFixture, TheCloseButtonEndsItEarlyForNothing) {
    network->ShowRewarded("unit");
    Frames(2);
    // About half a second of the 3 has gone, so no reward is due yet. The close is reported during
    // the frames that follow.
    runtime.GetScene()->Find("TestAd/Screen/Close")->GetComponent<Platform::Button>()->Click();
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"hidden"}));
    EXPECT_FALSE(Screen().IsActiveSelf());
}

}  // namespace
