// Interstitial pacing as scripted timelines: second ticks, presses, pop-ups
// and ad closes, with the requests (ShowInterstitial) counted along the way.
#include <gtest/gtest.h>

#include "game/monetisation/AdsFixture.hpp"
#include "game/monetisation/InterstitialController.hpp"
#include "idle_engine/UpdateElement.hpp"

namespace {

using N = Dovrak::Engine::Core::Notification;
using PopUp = Dovrak::Engine::Editable::DataRelated::PopUpType;

enum class Do {
    Tick,             // `n` second ticks
    Press,            // a button press
    Wait,             // `n` frames of 1/32 s
    GuidedStartOver,  // the sequential tutorials end
    OpenPopUp,
    ClosePopUp,
    RewardClosed,        // a rewarded video closes
    InterstitialClosed,  // an interstitial closes
    Requests,            // expect `n` requests so far
    Snooze,              // expect currentSnoozeSeconds == n
    Interval,            // expect currentSecondsRunningForFS == n
};
struct Step {
    Do what;
    int n = 0;
};

struct Timeline {
    const char* name;
    std::vector<Step> steps;
};

// The tuning of every timeline: short, so that each fits in a few seconds.
constexpr int kGap = 3;
constexpr int kInterval = 4;
constexpr int kCoolDown = 5;
constexpr int kSnooze = 6;
// The final wait (0.5 s) is 16 frames; a press then 20 frames covers it.
constexpr int kPastFinalWait = 20;

class PacingTest : public TestSupport::AdsFixture, public ::testing::WithParamInterface<Timeline> {
protected:
    void Play(const std::vector<Step>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            switch (s.what) {
                case Do::Tick:
                    Ticks(s.n);
                    break;
                case Do::Press:
                    Notify(N::ButtonPressed);
                    break;
                case Do::Wait:
                    Frames(s.n);
                    break;
                case Do::GuidedStartOver:
                    Level().SetIsSequentialTutorialsOver(true);
                    break;
                case Do::OpenPopUp:
                    Level().popUps.push_back(PopUp::Store);
                    break;
                case Do::ClosePopUp:
                    Level().popUps.clear();
                    break;
                case Do::RewardClosed:
                    Notify(N::RewardAdClosed);
                    break;
                case Do::InterstitialClosed:
                    Notify(N::InterstitialClosed);
                    break;
                case Do::Requests:
                    EXPECT_EQ(Count(N::ShowInterstitial), s.n);
                    break;
                case Do::Snooze:
                    EXPECT_EQ(Level().currentSnoozeSeconds, s.n);
                    break;
                case Do::Interval:
                    EXPECT_EQ(Level().currentSecondsRunningForFS, s.n);
                    break;
            }
        }
    }
};

TEST_P(PacingTest, Timeline) {
    withNetwork = false;  // the requests are counted, no ad follows them
    Boot();
    auto& l = Level();
    l.maxGapOnLaunchSeconds = kGap;
    l.maxFSSeconds = kInterval;
    l.maxCoolDownAfterRVSeconds = kCoolDown;
    l.maxSnoozeSeconds = kSnooze;
    l.fsFinalWait = 0.5f;
    // A launch as GameLoaded leaves it, with this tuning.
    l.currentSecondGapOnLaunch = kGap;
    l.currentSecondsRunningForFS = 0;
    l.currentCoolDownAfterRVSeconds = 0;
    l.currentSnoozeSeconds = 0;
    l.isButtonPressedAfterFSClose = false;
    l.isButtonPressedAfterFSSet = false;
    l.isFSReadyToShow = false;
    l.popUps.clear();
    l.SetIsSequentialTutorialsOver(false);
    Play(GetParam().steps);
}

const Timeline kTimelines[] = {
    {"NothingBeforeTheGuidedStartIsOver",
     {{Do::Tick, kGap + 2},
      {Do::Press},
      {Do::Wait, kPastFinalWait},
      {Do::Press},
      {Do::Tick, 3},
      {Do::Press},
      {Do::Wait, kPastFinalWait},
      {Do::Requests, 0},
      // Once it is over, the first press arms the player, the next one asks.
      {Do::GuidedStartOver},
      {Do::Press},
      {Do::Tick, 1},
      {Do::Press},
      {Do::Wait, kPastFinalWait},
      {Do::Requests, 1}}},
    {"APopUpSetsTheSnoozeOnceAndItCountsDown",
     {{Do::GuidedStartOver},
      {Do::Tick, kGap},
      {Do::Press},
      {Do::OpenPopUp},
      {Do::Tick, 1},
      {Do::Snooze, kSnooze},
      {Do::Tick, 2},
      {Do::Snooze, kSnooze - 2},  // not set again while it runs
      {Do::ClosePopUp},
      {Do::Press},
      {Do::Wait, kPastFinalWait},
      {Do::Requests, 0},
      {Do::Tick, kSnooze - 2},
      {Do::Snooze, 0},
      {Do::Press},
      {Do::Wait, kPastFinalWait},
      {Do::Requests, 1}}},
    {"APressDuringTheFinalWaitStartsNoSecondWait",
     {{Do::GuidedStartOver},
      {Do::Tick, kGap},
      {Do::Press},
      {Do::Tick, 1},
      {Do::Press},
      {Do::Wait, 4},
      {Do::Press},
      {Do::Wait, 4},
      {Do::Press},
      {Do::Wait, kPastFinalWait},
      {Do::Requests, 1},
      // No close followed: no further request in this run.
      {Do::Tick, 2},
      {Do::Press},
      {Do::Wait, kPastFinalWait},
      {Do::Requests, 1}}},
    {"NoneForTheCoolDownAfterARewardedVideo",
     {{Do::GuidedStartOver},
      {Do::Tick, kGap},
      {Do::Press},
      {Do::RewardClosed},
      {Do::Tick, kCoolDown - 1},
      {Do::Press},
      {Do::Wait, kPastFinalWait},
      {Do::Requests, 0},
      {Do::Tick, 1},
      {Do::Press},
      {Do::Wait, kPastFinalWait},
      {Do::Requests, 1}}},
    {"TheIntervalWaitsForAPressAfterAnInterstitial",
     {{Do::GuidedStartOver},
      {Do::Tick, kGap},
      {Do::Press},
      {Do::Tick, 1},
      {Do::Press},
      {Do::Wait, kPastFinalWait},
      {Do::Requests, 1},
      {Do::InterstitialClosed},
      {Do::Tick, kInterval + 3},
      {Do::Interval, kInterval},  // no press: the interval stood still
      {Do::Press},
      {Do::Tick, kInterval - 1},
      {Do::Interval, 1},
      {Do::Press},
      {Do::Wait, kPastFinalWait},
      {Do::Requests, 1},
      {Do::Tick, 1},
      {Do::Press},
      {Do::Wait, kPastFinalWait},
      {Do::Requests, 2}}},
};

INSTANTIATE_TEST_SUITE_P(Rows, PacingTest, ::testing::ValuesIn(kTimelines),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PacingTest, TheLaunchGapOfARunIsTheOneHeldBeforeItsRemoteValues) {
    withNetwork = false;
    remoteValues = {{"fs_launch_delay", std::int64_t{30}}};
    Boot();
    EXPECT_EQ(Level().maxGapOnLaunchSeconds, 30);      // the remote value is in force
    EXPECT_EQ(Level().currentSecondGapOnLaunch, 120);  // the authored one started this run
}

TEST_F(PacingTest, TheFinalWaitIsOneUpdateActionThatRemovesItself) {
    withNetwork = false;
    Boot();
    Level().SetIsSequentialTutorialsOver(true);
    Level().currentSecondGapOnLaunch = 0;
    Level().popUps.clear();
    Notify(N::ButtonPressed);
    Ticks(1);
    Notify(N::ButtonPressed);
    auto* updates = scene.app->GetUpdater();
    using Brawnex::Scripts::ControllerRelated::InterstitialController;
    EXPECT_TRUE(updates->DoesIdExist(InterstitialController::kWaitAndShowFS));
    Frames(kPastFinalWait);
    EXPECT_FALSE(updates->DoesIdExist(InterstitialController::kWaitAndShowFS));
    EXPECT_EQ(Count(N::ShowInterstitial), 1);
}

}  // namespace
