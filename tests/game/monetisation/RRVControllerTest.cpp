// The floating offer's cycle on the booted game, second tick by second tick:
// the waits, the offers that follow each other, the tap, the claim by video
// or by diamonds, the boost and its end, and the pause of the whole cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/NotificationParam.hpp"
#include "game/GameFixture.hpp"
#include "game/data/RewardEnums.hpp"
#include "game/monetisation/RRVData.hpp"
#include "idle_engine/IdleCurrency.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::IdleGameEngine::IdleCurrency;
using Dovrak::IdleGameEngine::IdleLevelType;
namespace Data = Brawnex::Scripts::Data;
using N = Notification;
using T = Data::RRVType;

// Boots the game and drives the floating offer by notifications alone: a SecondTick stands for one
// second, and the other notifications stand for what the views and ads would send. A delivery
// observer records the traffic, and the tests compare it with the timers and flags kept on the
// level. The usual path is to boot, change the table or the wait, call Start, tick until an offer
// moves, then tap, claim, decline or miss it. Changes to the table or the wait come before Start,
// because starting a wait already picks the next offer and its length.
class FloatingOffers : public GameFixture {
protected:
    // A fat-burning client past its tutorials, with the offers paused until a test starts them.
    void BootPastTutorials(IdleLevelType mode = IdleLevelType::FatBurning) {
        Boot();
        // Both flags are needed for offers to appear whatever the mode. One test sets the muscle
        // intro back to unfinished to show that appearances are then skipped.
        Level().SetIsSequentialTutorialsOver(true);
        Level().SetIsMuscleIntroOver(true);
        Idle().GetCurrentLevel()->mode = mode;
        // Installed after the boot, so the record holds nothing that the boot itself sent.
        scene.notificationCenter->SetDeliveryObserver(
            [this](N n, const NotificationParam* param, int) {
                delivered.push_back(n);
                if (n == N::RRVStartMoving) {
                    // The type is read at the moment the offer starts to move. Afterwards the
                    // level may already be preparing another one.
                    appearances.push_back(Level().currentRRV);
                }
                if (n == N::HardCurrencyAnalytics && param != nullptr) {
                    // Assigning replaces the previous content, so only the latest spend is kept.
                    spends.assign(param->stringData.begin(), param->stringData.end());
                }
            });
    }
    // A reference to the table the running game uses, so an edit made here takes effect on the
    // next draw.
    Data::RRVData& Table() { return *scene.app->GetRRVData(); }
    void Notify(N n) { scene.app->Notify(n); }
    void Tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i) {
            Notify(N::SecondTick);
        }
    }
    // Every offer of one type, so a test knows what it is shown.
    void OnlyOffer(T type) {
        // Call it before Start. The type is drawn when a wait begins, so a prefix set later would
        // miss the first offer.
        Table().isPrefixed = true;
        Table().prefixType = type;
    }
    // Lifts the pause first, then resets the cycle. After the reset a wait is running and nextRRV
    // is already chosen.
    void Start() {
        Notify(N::EnableRRV);
        Notify(N::ResetRRV);
    }
    // Ticks until the next offer starts to cross the screen; false after `limit` ticks.
    bool TickUntilItMoves(int limit = 1000) {
        // Compares with the count on entry, so earlier appearances do not end the loop. It stops
        // on the very tick that brings the new one.
        const std::size_t before = appearances.size();
        for (int i = 0; i < limit && appearances.size() == before; ++i) {
            Tick();
        }
        return appearances.size() > before;
    }
    // Counts since the last time a test cleared the record, which tests do just before the step
    // they want to judge.
    std::size_t Count(N n) const {
        return static_cast<std::size_t>(std::count(delivered.begin(), delivered.end(), n));
    }
    bool Logged(const std::string& part) const {
        return std::any_of(debugLog.begin(), debugLog.end(),
                           [&](const std::string& m) { return m.find(part) != std::string::npos; });
    }
    // Taps the crossing offer and lets the pop-up open, as the views would.
    void TapAndOpen() {
        // The tap makes the game ask for the view with RRVPrepareView. The answer RRVViewPrepared
        // is what leads to RRVOpenPopUp, so the second notification must follow the first.
        Notify(N::RRVClicked);
        Notify(N::RRVViewPrepared);
    }

    std::vector<T> appearances;
    std::vector<std::string> spends;
};

// A fixed wait above zero replaces the draw, so 90 gives 90 even with bounds 60 and 120. Zero or a
// negative number leaves the draw between low and high, both included.
struct WaitRow {
    const char* name;
    std::int32_t fixed;
    std::int32_t low;
    std::int32_t high;
    std::int32_t expectLow;
    std::int32_t expectHigh;
};

class Waits : public FloatingOffers, public ::testing::WithParamInterface<WaitRow> {};

TEST_P(Waits, EveryWaitLiesInItsBoundsAndBothEndsAreDrawn) {
    const WaitRow& row = GetParam();
    BootPastTutorials();
    Level().rrvIntervalSecondsFixed = row.fixed;
    Level().rrvIntervalSeconds1 = row.low;
    Level().rrvIntervalSeconds2 = row.high;
    std::set<std::int32_t> drawn;
    // Bounds 60 and 120 allow 61 values. With an even draw, the chance that 1000 draws miss a
    // given end is about (60/61)^1000, less than one in ten million.
    for (int i = 0; i < 1000; ++i) {
        // Cleared so that the assertion below proves this RRVPrepare started a wait, rather than
        // finding the previous one still running.
        Level().isWaitRRVTimeRunning = false;
        Notify(N::RRVPrepare);
        ASSERT_TRUE(Level().isWaitRRVTimeRunning);
        drawn.insert(Level().currentRRVWaitTimer);
        // One field keeps the full length and the other counts down. They agree here because no
        // tick has passed yet.
        EXPECT_EQ(Level().rrvIntervalSeconds, Level().currentRRVWaitTimer);
    }
    // The set is ordered, so its first and last elements are the shortest and the longest wait
    // drawn.
    EXPECT_EQ(*drawn.begin(), row.expectLow);
    EXPECT_EQ(*drawn.rbegin(), row.expectHigh);
}

INSTANTIATE_TEST_SUITE_P(Draws, Waits,
                         ::testing::Values(WaitRow{"Random", 0, 60, 120, 60, 120},
                                           WaitRow{"Fixed", 90, 60, 120, 90, 90},
                                           WaitRow{"NegativeFixedIsRandom", -5, 60, 120, 60, 120},
                                           WaitRow{"EqualBounds", 0, 75, 75, 75, 75}),
                         [](const ::testing::TestParamInfo<WaitRow>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(FloatingOffers, AWaitOfNSecondsEndsAtTheTickAfterTheNth) {
    BootPastTutorials();
    Level().rrvIntervalSecondsFixed = 5;
    Start();
    ASSERT_TRUE(Level().isWaitRRVTimeRunning);
    // Saved now, because the tick that shows this offer also picks the one after it.
    const T next = Level().nextRRV;
    // Five ticks take the timer from 5 to 0 without showing anything. The sixth finds it at 0 and
    // starts the offer.
    Tick(5);
    EXPECT_TRUE(appearances.empty());
    EXPECT_EQ(Level().currentRRVWaitTimer, 0);
    Tick();
    ASSERT_EQ(appearances.size(), 1U);
    EXPECT_EQ(appearances.front(), next);
    // Untapped, the next wait starts at once, for another type.
    EXPECT_TRUE(Level().isWaitRRVTimeRunning);
    EXPECT_NE(Level().nextRRV, next);
}

struct SequenceRow {
    const char* name;
    IdleLevelType mode;
    bool prefixed;
};

class Sequence : public FloatingOffers, public ::testing::WithParamInterface<SequenceRow> {};

TEST_P(Sequence, NoOfferFollowsOneOfItsOwnTypeUnlessPrefixed) {
    const SequenceRow& row = GetParam();
    BootPastTutorials(row.mode);
    if (row.prefixed) {
        OnlyOffer(T::TimeTravel);
    }
    // Taken from the loaded table rather than written out here, so the expectation follows the
    // table when offers are added or removed.
    std::set<T> authored;
    for (const Data::RRV& entry : Table().rrvs) {
        if (entry.mode == row.mode) {
            authored.insert(entry.type);
        }
    }
    Level().rrvIntervalSecondsFixed = 1;
    Start();
    for (int i = 0; i < 200; ++i) {
        // A wait of 1 needs two ticks, one to reach 0 and one to show the offer, so a limit of 5
        // leaves room while still catching a stalled cycle.
        ASSERT_TRUE(TickUntilItMoves(5));
    }
    const std::set<T> seen(appearances.begin(), appearances.end());
    if (row.prefixed) {
        EXPECT_EQ(seen, std::set<T>{T::TimeTravel});
        // A prefixed table repeats its type on purpose, so the check on neighbours below does not
        // apply.
        return;
    }
    EXPECT_EQ(seen, authored);  // every type of the mode, and none of the other
    for (std::size_t i = 1; i < appearances.size(); ++i) {
        ASSERT_NE(appearances[i], appearances[i - 1]) << "offers " << i - 1 << " and " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Sequence,
    ::testing::Values(SequenceRow{"FatBurning", IdleLevelType::FatBurning, false},
                      SequenceRow{"MuscleBuilding", IdleLevelType::MuscleBuilding, false},
                      SequenceRow{"Prefixed", IdleLevelType::FatBurning, true}),
    [](const ::testing::TestParamInfo<SequenceRow>& p) { return std::string(p.param.name); });

TEST_F(FloatingOffers, BeforeTheGuidedStartIsOverAnAppearanceIsSkipped) {
    BootPastTutorials(IdleLevelType::MuscleBuilding);
    Level().SetIsMuscleIntroOver(false);
    Level().rrvIntervalSecondsFixed = 2;
    Start();
    // A 2-second wait ends on its third tick, so 20 ticks give an offer several chances to appear
    // wrongly.
    Tick(20);
    EXPECT_TRUE(appearances.empty());
    EXPECT_TRUE(Level().isWaitRRVTimeRunning);  // the next wait runs instead
}

TEST_F(FloatingOffers, WhileDisabledNoTimerAdvancesAndTheViewIsNotRefreshed) {
    BootPastTutorials();
    Level().rrvIntervalSecondsFixed = 3;
    Start();
    // A running boost is set up by hand beside the running wait, so that one test covers both
    // countdowns.
    Level().isRRVOn = true;
    Level().currentRRVTimer = 10;
    Notify(N::DisableRRV);
    ASSERT_TRUE(Level().disableRRV);
    delivered.clear();
    Tick(30);
    EXPECT_EQ(Level().currentRRVWaitTimer, 3);
    EXPECT_EQ(Level().currentRRVTimer, 10);
    EXPECT_TRUE(Level().isRRVOn);
    EXPECT_EQ(Count(N::UpdateRRVView), 0U);
    EXPECT_TRUE(appearances.empty());

    // Both countdowns go on from where they stopped: one tick takes the wait from 3 to 2 and the
    // boost from 10 to 9.
    Notify(N::EnableRRV);
    Tick();
    EXPECT_EQ(Level().currentRRVWaitTimer, 2);
    EXPECT_EQ(Level().currentRRVTimer, 9);
    EXPECT_EQ(Count(N::UpdateRRVView), 1U);
}

TEST_F(FloatingOffers, ATappedBoostClaimedByVideoRunsItsSecondsThenTheNextWaitStarts) {
    BootPastTutorials();
    OnlyOffer(T::Stamina);
    Level().rrvIntervalSecondsFixed = 1;
    Start();
    ASSERT_TRUE(TickUntilItMoves());
    TapAndOpen();
    EXPECT_EQ(Count(N::RRVPrepareView), 1U);
    EXPECT_EQ(Count(N::RRVOpenPopUp), 1U);
    // The draw stores the chosen duration on the table entry, so it is read only after the offer
    // has been drawn.
    const std::int32_t seconds = Table().GetCorrectRRV(T::Stamina)->seconds;
    EXPECT_EQ(Level().currentRRVValue, seconds);  // a boost's amount is its duration
    EXPECT_EQ(Level().currentRRVTimer, seconds);
    EXPECT_TRUE(Level().isRRVClicked);
    // The wait that began when the offer appeared is stopped by the tap. Otherwise a second offer
    // could cross behind the open pop-up.
    EXPECT_FALSE(Level().isWaitRRVTimeRunning);

    // The object leaves the screen after the tap: that is no miss.
    delivered.clear();
    Notify(N::RRVMissed);
    EXPECT_EQ(Count(N::RRVPrepare), 0U);
    // The pop-up stays open as long as the player likes: nothing moves.
    Tick(50);
    EXPECT_EQ(appearances.size(), 1U);

    // These two fields tell the game which reward the video is for. They are set before the ad
    // notifications, which carry no such detail here.
    Level().rvType = Data::RVType::ClaimRRV;
    Level().rvPlacementType = Data::RewardPlacementType::ClaimRRV;
    Notify(N::ShowingRewardAd);
    Notify(N::AdRewarded);
    Notify(N::RewardAdClosed);
    EXPECT_TRUE(Level().isRRVOn);
    EXPECT_EQ(Count(N::RRVClosePopUp), 1U);
    EXPECT_EQ(Count(N::RRVPrepare), 0U);  // not while the boost runs

    // The boost ends like a wait does: after its full number of ticks the timer is 0 and the boost
    // still on, and one further tick completes it and starts the next wait.
    Tick(seconds);
    EXPECT_TRUE(Level().isRRVOn);
    EXPECT_EQ(Level().currentRRVTimer, 0);
    Tick();
    EXPECT_FALSE(Level().isRRVOn);
    EXPECT_EQ(Count(N::CompleteRRV), 1U);
    EXPECT_TRUE(Level().isWaitRRVTimeRunning);
    EXPECT_FALSE(Level().isRRVClicked);
}

TEST_F(FloatingOffers, ADeclinedOrMissedOfferStartsTheNextWaitAtOnce) {
    BootPastTutorials();
    Level().rrvIntervalSecondsFixed = 1;
    Start();
    ASSERT_TRUE(TickUntilItMoves());
    TapAndOpen();
    ASSERT_FALSE(Level().isWaitRRVTimeRunning);
    Notify(N::RRVClosePopUp);  // No thanks
    EXPECT_TRUE(Level().isWaitRRVTimeRunning);
    EXPECT_FALSE(Level().isRRVOn);

    ASSERT_TRUE(TickUntilItMoves());
    // An untapped offer starts the next wait as soon as it appears, so without this reset the last
    // check would pass even if RRVMissed did nothing.
    Level().isWaitRRVTimeRunning = false;  // as if the object were still crossing
    debugLog.clear();
    Notify(N::RRVMissed);
    EXPECT_TRUE(Logged("RRV MISSED"));
    EXPECT_TRUE(Level().isWaitRRVTimeRunning);
}

TEST_F(FloatingOffers, AGiftOfDiamondsPaysItsDrawnAmount) {
    BootPastTutorials();
    OnlyOffer(T::Diamonds);
    Level().rrvIntervalSecondsFixed = 1;
    Start();
    ASSERT_TRUE(TickUntilItMoves());
    TapAndOpen();
    const std::int32_t amount = Level().currentRRVValue;
    const auto& candidates = Table().GetCorrectRRV(T::Diamonds)->values;
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), amount), candidates.end());
    // The payment is checked as a difference, so the balance the game boots with does not matter.
    const IdleCurrency before = Level().Diamonds();
    // Sent directly, leaving out the video and the diamond price, so the balance changes by the
    // gift alone.
    Notify(N::RRVClaimed);
    EXPECT_EQ(Level().Diamonds(), before + IdleCurrency(amount));
    EXPECT_EQ(Count(N::DiamondsAddedShow), 1U);
}

TEST_F(FloatingOffers, AClaimedTimeTravelJumpsOnceAndTheNextWaitStartsWhenItsSecondsEnd) {
    BootPastTutorials();
    OnlyOffer(T::TimeTravel);
    Level().rrvIntervalSecondsFixed = 1;
    Start();
    ASSERT_TRUE(TickUntilItMoves());
    TapAndOpen();
    delivered.clear();
    // The jump closes every pop-up, the offer's among them: that is no refusal.
    Notify(N::RRVClaimed);
    EXPECT_EQ(Count(N::TimeTravelStarted), 1U);
    EXPECT_GE(Count(N::RRVClosePopUp), 1U);
    EXPECT_EQ(Count(N::RRVPrepare), 0U);
    EXPECT_TRUE(Level().isRRVOn);
    EXPECT_FALSE(Level().isWaitRRVTimeRunning);
    // The argument is worked out once, before the first tick lowers the timer. The extra tick is
    // the one that ends the offer after the timer reaches 0.
    Tick(Level().currentRRVTimer + 1);
    EXPECT_TRUE(Level().isWaitRRVTimeRunning);
    // Counted from before the claim to after the end, so neither the ticks nor the expiry may
    // trigger a second jump.
    EXPECT_EQ(Count(N::TimeTravelStarted), 1U);
}

struct DiamondClaimRow {
    const char* name;
    bool tapped;
    bool alreadyClaimed;
    // Added to the price to make the balance: with a price of 20, a value of -1 gives 19 diamonds,
    // one too few.
    std::int32_t diamondsOverPrice;
    bool pays;
    bool refused;  // the not-enough-diamonds pop-up
};

class DiamondClaim : public FloatingOffers,
                     public ::testing::WithParamInterface<DiamondClaimRow> {};

TEST_P(DiamondClaim, PaysOnlyForAnOpenOfferTheBalanceCovers) {
    const DiamondClaimRow& row = GetParam();
    BootPastTutorials();
    OnlyOffer(T::Speed);
    Level().rrvIntervalSecondsFixed = 1;
    Start();
    ASSERT_TRUE(TickUntilItMoves());
    if (row.tapped) {
        TapAndOpen();
    }
    // A claimed offer is recognised by its reward being on, so setting the flag is enough to stand
    // for an earlier claim.
    Level().isRRVOn = row.alreadyClaimed;
    const std::int32_t price = Table().GetCorrectRRV(T::Speed)->diamondPrice;
    // With a price of 0 the row that is one diamond short would start from a negative balance, and
    // paying would change nothing.
    ASSERT_GT(price, 0);
    const IdleCurrency balance(price + row.diamondsOverPrice);
    Level().SetDiamonds(balance);
    delivered.clear();
    debugLog.clear();
    Notify(N::RRVClaimDiamond);

    EXPECT_EQ(Count(N::RRVClaimed), row.pays ? 1U : 0U);
    EXPECT_EQ(Count(N::NotEnoughDiamondsShow), row.refused ? 1U : 0U);
    // The full price is taken or nothing at all. Being one diamond short leaves the balance as it
    // was.
    EXPECT_EQ(Level().Diamonds(), row.pays ? balance - IdleCurrency(price) : balance);
    if (row.pays) {
        // The analytics record carries the price as text first and the reason second.
        EXPECT_EQ(spends,
                  (std::vector<std::string>{std::to_string(price), "RRV Diamonds Claimed"}));
        EXPECT_TRUE(Level().isRRVOn);
    } else {
        EXPECT_EQ(Count(N::HardCurrencyAnalytics), 0U);
    }
    // The row that is one diamond short has an open offer, so it gets the pop-up instead of this
    // log line.
    if (!row.tapped || row.alreadyClaimed) {
        EXPECT_TRUE(Logged("none is open"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Claims, DiamondClaim,
    ::testing::Values(DiamondClaimRow{"Exact", true, false, 0, true, false},
                      DiamondClaimRow{"OneShort", true, false, -1, false, true},
                      DiamondClaimRow{"NotTapped", false, false, 100, false, false},
                      DiamondClaimRow{"AlreadyClaimed", true, true, 100, false, false}),
    [](const ::testing::TestParamInfo<DiamondClaimRow>& p) { return std::string(p.param.name); });

TEST_F(FloatingOffers, AModeWithNoOfferShowsNoneAndSaysSo) {
    BootPastTutorials();
    // Emptied after the boot, since a table with too few types for a mode is refused by the
    // table's own check.
    Table().rrvs.erase(
        std::remove_if(Table().rrvs.begin(), Table().rrvs.end(),
                       [](const Data::RRV& e) { return e.mode == IdleLevelType::FatBurning; }),
        Table().rrvs.end());
    Level().rrvIntervalSecondsFixed = 1;
    // Cleared before Start, because the message is written while the first wait is being prepared.
    debugLog.clear();
    Start();
    EXPECT_EQ(Level().nextRRV, T::None);
    EXPECT_TRUE(Logged("no floating offer is authored for mode 0"));
    // With a wait of 1, ten ticks let the wait run out several times, each time with nothing to
    // show.
    Tick(10);
    EXPECT_TRUE(appearances.empty());
    EXPECT_TRUE(Level().isWaitRRVTimeRunning);  // still waiting, never stuck
}

}  // namespace
