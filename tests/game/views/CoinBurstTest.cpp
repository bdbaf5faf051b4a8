// The coin burst of a collected reward on the play screen: one StaminaReached
// per coin, one CoinsCollected a pause after the last arrival, the backdrop
// clearing in steps as the coins take off, and a burst only when its object
// turns from hidden to shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/PlayScreenFixture.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/AnimateFlyingObjects.hpp"
#include "platform/core/view/Image.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::ViewRelated::AnimateFlyingObjects;
using Dovrak::Engine::Core::Notification;

// Holds the layout's burst and its backdrop, and records notifications with its own observer, so
// that a test can count what one burst sent. Most tests remember the length of the record, show
// the burst and count from there.
class CoinBurst : public PlayScreenFixture {
protected:
    void SetUp() override {
        PlayScreenFixture::SetUp();
        ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
        Frames(2);
        burst = scene.app->GetUiElements()->staminaAnimator.Get();
        ASSERT_NE(burst, nullptr);
        backdrop = Object("CoinBurst/Backdrop")->GetComponent<Platform::Image>();
        ASSERT_NE(backdrop, nullptr);
        // The offline timer also sends CoinsCollected, inside every SecondTick;
        // the burst's own come first hand, outside any other delivery.
        scene.notificationCenter->SetDeliveryObserver(
            [this](Notification n, const Dovrak::Engine::Core::NotificationParam*, int depth) {
                // A CoinsCollected sent from within another delivery is recorded as SecondTick, so
                // CountOf sees only those sent at depth 0, which are the burst's own.
                delivered.push_back(
                    n == Notification::CoinsCollected && depth > 0 ? Notification::SecondTick : n);
            });
    }
    // Keeps only the first `coins` coins of the layout's ring.
    void UseCoins(std::size_t coins) {
        // The surplus coins are hidden before the list is cut, because afterwards they can no
        // longer be reached through it. The number must not exceed the list's size, or resize
        // would add empty entries.
        for (std::size_t i = coins; i < burst->objects.size(); ++i) {
            burst->objects[i]->SetActive(false);
        }
        burst->objects.resize(coins);
    }
    // Counts from a position in the record, normally its size taken earlier, so that notifications
    // sent before that moment are left out.
    int CountOf(Notification n, std::size_t from = 0) const {
        return static_cast<int>(
            std::count(delivered.begin() + static_cast<long>(from), delivered.end(), n));
    }
    // Frames until the burst has hidden itself (at most `limit`).
    int RunBurst(int limit = 300) {
        // Returns 0 if the burst is already hidden. A result equal to the limit means that it was
        // still showing when the frames ran out.
        int frames = 0;
        while (burst->GetSceneObject().IsActiveSelf() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    AnimateFlyingObjects* burst = nullptr;
    Platform::Image* backdrop = nullptr;
};

// Later tests expect 10 arrivals per burst, and 20 after two, so a change to the number of coins
// in the layout shows up here first.
TEST_F(CoinBurst, TheLayoutBurstHasTenCoinsAndStartsHidden) {
    EXPECT_EQ(burst->objects.size(), 10u);
    EXPECT_FALSE(burst->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(MissingObjects(), 0);
}

struct CoinCase {
    std::size_t coins;
};
class CoinBurstCounts : public CoinBurst, public ::testing::WithParamInterface<CoinCase> {};

// Runs one frame at a time, because the length of the pause can only be measured by knowing in
// which frame each notification came.
TEST_P(CoinBurstCounts, EachCoinReportsItsArrivalAndTheEndComesOnceAPauseAfterTheLast) {
    UseCoins(GetParam().coins);
    const std::size_t before = delivered.size();
    scene.app->Notify(Notification::ShowStaminaAnimation);
    EXPECT_TRUE(burst->GetSceneObject().IsActiveSelf());

    // Frame by frame: when the last coin lands and when the end is reported.
    int frame = 0, lastArrival = -1, collected = -1;
    // The limit of 300 frames is ten seconds of game time, and it keeps a burst that never ends
    // from hanging the test.
    while (collected < 0 && frame < 300) {
        const std::size_t mark = delivered.size();
        Frames(1);
        ++frame;
        // Overwritten on each arrival, so it ends up holding the frame of the last coin.
        if (CountOf(Notification::StaminaReached, mark) > 0) {
            lastArrival = frame;
        }
        if (CountOf(Notification::CoinsCollected, mark) > 0) {
            collected = frame;
        }
    }
    EXPECT_EQ(CountOf(Notification::StaminaReached, before), static_cast<int>(GetParam().coins));
    EXPECT_EQ(CountOf(Notification::CoinsCollected, before), 1);
    ASSERT_GT(lastArrival, 0);
    // 0.2 s of game time at 30 frames a second: six frames, give or take the frame it lands in.
    EXPECT_NEAR((collected - lastArrival) / 30.0, AnimateFlyingObjects::kPause, 1.5 / 30);
    // By the time the end is reported, the burst has already hidden itself and the backdrop is
    // fully clear.
    EXPECT_FALSE(burst->GetSceneObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(backdrop->alpha, 0);
    // A further second shows that the end is not reported twice.
    Seconds(1);
    EXPECT_EQ(CountOf(Notification::CoinsCollected, before), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, CoinBurstCounts,
                         ::testing::Values(CoinCase{10}, CoinCase{4}, CoinCase{1}));

TEST_F(CoinBurst, WithFourCoinsTheBackdropClearsInQuarters) {
    UseCoins(4);
    scene.app->Notify(Notification::ShowStaminaAnimation);
    std::vector<float> steps;
    for (int i = 0; i < 300 && burst->GetSceneObject().IsActiveSelf(); ++i) {
        Frames(1);
        // Keeps only changes, so the list does not depend on how many frames lie between two
        // coins. Two coins leaving in the same frame would merge into one step and make the count
        // wrong.
        if (steps.empty() || std::abs(steps.back() - backdrop->alpha) > 1e-6f) {
            steps.push_back(backdrop->alpha);
        }
    }
    const std::vector<float> expected{0.67f, 0.75f, 0.5f, 0.25f, 0.0f};
    // Has to stop the test on a mismatch, since the loop below indexes both lists by the expected
    // size.
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(steps[i], expected[i], 1e-6f) << "step " << i;
    }
    EXPECT_EQ(backdrop->color, Platform::Colors::Black);
}

// The second notification finds the object already shown, so there is no turn from hidden to
// shown. A restart or a second burst would push the counts past 10 and 1.
TEST_F(CoinBurst, ShowingItAgainWhileItRunsStartsNothing) {
    const std::size_t before = delivered.size();
    scene.app->Notify(Notification::ShowStaminaAnimation);
    Seconds(0.5);
    scene.app->Notify(Notification::ShowStaminaAnimation);  // already shown
    RunBurst();
    EXPECT_EQ(CountOf(Notification::StaminaReached, before), 10);
    EXPECT_EQ(CountOf(Notification::CoinsCollected, before), 1);
}

TEST_F(CoinBurst, EveryShowingFromHiddenIsABurstOfItsOwnAndTheCoinsGoBackToTheirPlaces) {
    // Taken before the first flight, so the comparison after two bursts would also reveal a drift
    // that adds up from run to run.
    std::vector<Platform::Vector3> places;
    for (const auto& coin : burst->objects) {
        places.push_back(coin->localPosition);
    }
    const std::size_t before = delivered.size();
    for (int run = 0; run < 2; ++run) {
        scene.app->Notify(Notification::ShowStaminaAnimation);
        // Staying under the limit proves that the burst hid itself, which the next showing needs
        // in order to count as a new one.
        EXPECT_LT(RunBurst(), 300);
    }
    EXPECT_EQ(CountOf(Notification::StaminaReached, before), 20);
    EXPECT_EQ(CountOf(Notification::CoinsCollected, before), 2);
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(burst->objects[i]->localPosition, places[i]) << "coin " << i;
    }
}

TEST_F(CoinBurst, HiddenPartWayItStartsAfreshWhenShownAgain) {
    const std::size_t before = delivered.size();
    scene.app->Notify(Notification::ShowStaminaAnimation);
    Seconds(0.4);
    // Hidden from outside after 0.4 s, before the burst can report its end. Only the second burst
    // may send CoinsCollected, so one is expected and not two.
    burst->GetSceneObject().SetActive(false);
    Frames(2);
    scene.app->Notify(Notification::ShowStaminaAnimation);
    RunBurst();
    // The legs of the first burst report nothing once the second has begun.
    EXPECT_EQ(CountOf(Notification::CoinsCollected, before), 1);
    // The counter began again from zero for the second burst and did not carry on from the coins
    // of the first.
    EXPECT_EQ(burst->count, 10);
}

// With no coins the share taken would be 0 / 0, which is not a number, so the alpha is tested for
// that. The end must still be reported, because otherwise the reward would never count as
// collected.
TEST_F(CoinBurst, WithoutCoinsTheRewardIsStillCollectedAndTheBackdropIsClear) {
    UseCoins(0);
    const std::size_t before = delivered.size();
    scene.app->Notify(Notification::ShowStaminaAnimation);
    RunBurst();
    EXPECT_EQ(CountOf(Notification::StaminaReached, before), 0);
    EXPECT_EQ(CountOf(Notification::CoinsCollected, before), 1);
    EXPECT_FALSE(std::isnan(backdrop->alpha));
}

TEST_F(CoinBurst, AClaimedWeekClosesThePopUpsAndStartsTheBurst) {
    scene.app->Notify(Notification::ShowWeekCompleted);
    // Makes sure that a pop-up is open first, or the empty list below would prove nothing.
    ASSERT_FALSE(Level().popUps.empty());
    scene.app->Notify(Notification::WeekClaimedView);
    EXPECT_TRUE(Level().popUps.empty());
    EXPECT_TRUE(burst->GetSceneObject().IsActiveSelf());
}

TEST_F(CoinBurst, ABurstLaidOutWithoutCoinsIsReportedWhenTheScreenIsBound) {
    // Builds the children a burst is bound to, with nothing under Coins, and binds a new view to
    // them by hand.
    Platform::SceneObject& empty = Object("")->CreateChild("EmptyBurst");
    empty.CreateChild("Backdrop").AddComponent<Platform::Image>();
    empty.CreateChild("Centre");
    empty.CreateChild("Coins");
    // Drops the earlier log lines, so that the message searched for can only come from the steps
    // below.
    debugLog.clear();
    const Brawnex::Scripts::ViewRelated::ViewBinder binder(Object(""));
    auto& view = empty.AddComponent<AnimateFlyingObjects>();
    view.Bind(binder, "EmptyBurst", "Top/Stamina/Icon", "Top/Stamina/Icon");
    EXPECT_TRUE(view.objects.empty());
    EXPECT_NE(std::find(debugLog.begin(), debugLog.end(),
                        "the coin burst at EmptyBurst needs at least one coin"),
              debugLog.end());
}

struct AlphaCase {
    std::int32_t taken;
    std::size_t coins;
    float alpha;
};
// Needs no play screen: the function is called without an object and depends on its two arguments
// alone.
class BackdropAlpha : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(BackdropAlpha, IsOneLessTheShareTakenAndZeroWithoutCoins) {
    const AlphaCase& c = GetParam();
    EXPECT_FLOAT_EQ(AnimateFlyingObjects::BackdropAlpha(c.taken, c.coins), c.alpha);
}

// Three of four taken gives 1 - 3/4 = 0.25. With zero coins the result is 0 whatever the number
// taken, which avoids the division and leaves the backdrop clear.
INSTANTIATE_TEST_SUITE_P(Rows, BackdropAlpha,
                         ::testing::Values(AlphaCase{0, 4, 1}, AlphaCase{1, 4, 0.75f},
                                           AlphaCase{3, 4, 0.25f}, AlphaCase{4, 4, 0},
                                           AlphaCase{10, 10, 0}, AlphaCase{0, 0, 0},
                                           AlphaCase{3, 0, 0}));

}  // namespace
