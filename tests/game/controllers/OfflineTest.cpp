// The time away on the booted main scene, through the real trip to the
// background: the production credited, the weight put back on, the gauge
// recovered, the two raised options, and the absences that count as none.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/NotificationParam.hpp"
#include "game/GameFixture.hpp"
#include "platform/core/Log.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleCurrency;
using Idle::IdleLevelType;

// Boots the scene and fixes the offline rates, the weight band and the current client's values, so
// each test can work out its expected amounts by hand. Away then makes the trip: pause, move the
// clock, resume.
class Offline : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        Frames(35);  // the first stamp of the offline clock
        auto& data = Level();
        data.minimumOfflineSeconds = 60;
        data.maximumOfflineSeconds = 7200;
        data.maximumOfflineStaminaPercentage = 50;
        data.dehydrationGainPerMinuteOffline = 1.5f;
        // A weight between 0 and 1000 gains 5 for each 3600 s away, so two hours add 10.
        data.offlineWeightInfo = {{1000, 0, 5, 3600}};
        Current().mode = IdleLevelType::FatBurning;
        Current().unitPerSecond = IdleCurrency(2);
        Current().unit = IdleCurrency(0.0);
        Current().hydrationValue = 40;
        Current().weightOfPlayer = 300;
        scene.notificationCenter->SetDeliveryObserver(
            [this](Notification n, const NotificationParam* p, int) {
                delivered.push_back(n);
                if (n == Notification::OfflineWeightAnalytics && p != nullptr) {
                    weightReport.assign(p->floatData.begin(), p->floatData.end());
                }
            });
    }
    Idle::IdleLevel& Current() { return *Idle().GetCurrentLevel(); }
    static double Plain(const IdleCurrency& amount) { return amount.RealValue(); }
    // The options' shares are float percentages (0.01f is not exact): relative tolerance.
    static void ExpectNear(const IdleCurrency& amount, double expected) {
        // The tolerance grows with the amount: 3600 may be off by 0.0036. An expected 0 would
        // leave no tolerance, so a plain EXPECT_NEAR is used for that.
        EXPECT_NEAR(amount.RealValue(), expected, 1e-6 * expected);
    }
    // Clearing first makes Delivered speak of this trip alone. No frames are run after the resume,
    // so what a test checks straight away was done during the trip itself. A negative time moves
    // the clock back.
    void Away(std::chrono::seconds seconds) {
        delivered.clear();
        runtime->SetApplicationPaused(true);
        clock->Advance(seconds);
        runtime->SetApplicationPaused(false);
    }

    std::vector<float> weightReport;
};

TEST_F(Offline, ThreeHoursAwayCreditsTheCappedShareAndTheOptionsRaiseIt) {
    Away(std::chrono::hours(3));
    // 7200 s of the cap at 50 %: 3600 s of production.
    EXPECT_NEAR(Plain(Current().unit), 2.0 * 3600, 1e-6);
    EXPECT_NEAR(Plain(Level().staminaOffline), 2.0 * 3600, 1e-6);
    // Shares of the 3600 s credited, not of the three hours: half is 1800 s and the whole is 3600
    // s.
    ExpectNear(Level().stamina150, 2.0 * 1800);
    ExpectNear(Level().stamina200, 2.0 * 3600);
    // The measured absence is kept whole, 10800 s; only the credit is capped at 7200.
    EXPECT_EQ(Current().lastDateTimeSeconds, 3 * 3600);
    EXPECT_TRUE(Delivered(Notification::ShowOfflineTimer));

    scene.app->Notify(Notification::OfflineRVComplete);
    // The options add to what was already credited: 3600 + 1800 = 5400 s after the video, then
    // 3600 more make 9000 s after the diamonds.
    ExpectNear(Current().unit, 2.0 * 5400);
    EXPECT_TRUE(Delivered(Notification::CloseAllPopUp));

    Level().offlineDiamondCost = IdleCurrency(30);
    // One short of the cost is refused with nothing credited; 31 pays the 30 and leaves 1.
    Level().SetDiamonds(IdleCurrency(29));
    scene.app->Notify(Notification::OfflineDiamondsPressed);
    EXPECT_TRUE(Delivered(Notification::NotEnoughDiamondsShow));
    ExpectNear(Current().unit, 2.0 * 5400);
    Level().SetDiamonds(IdleCurrency(31));
    scene.app->Notify(Notification::OfflineDiamondsPressed);
    ExpectNear(Current().unit, 2.0 * 9000);
    EXPECT_NEAR(Plain(Level().Diamonds()), 1, 1e-9);
}

TEST_F(Offline, WeightGainedByTheBandIsReportedASecondLaterAndCappedAt500) {
    Away(std::chrono::hours(2));
    EXPECT_FLOAT_EQ(Current().weightOfPlayer, 310);
    EXPECT_FLOAT_EQ(Level().actualWeightGained, 10);
    EXPECT_TRUE(Level().isWeightAffectedOffline);
    EXPECT_TRUE(weightReport.empty());
    Frames(32);
    // The report holds the weight before, the weight after and the gain.
    EXPECT_EQ(weightReport, (std::vector<float>{300, 310, 10}));

    // An hour adds 5, which would make 504, so the cap cuts it to 500.
    Current().weightOfPlayer = 499;
    Away(std::chrono::hours(1));
    EXPECT_FLOAT_EQ(Current().weightOfPlayer, 500);

    // No band for the weight: nothing added, and a gain of 0 reported.
    Level().offlineWeightInfo = {{200, 100, 5, 3600}};
    Current().weightOfPlayer = 300;
    // Lets the report of the previous trip go out first, so that the one read at the end belongs
    // to this trip.
    Frames(32);
    Away(std::chrono::hours(1));
    EXPECT_FLOAT_EQ(Current().weightOfPlayer, 300);
    EXPECT_FALSE(Level().isWeightAffectedOffline);
    Frames(32);
    EXPECT_EQ(weightReport, (std::vector<float>{300, 300, 0}));
}

struct GaugeRow {
    int minutes;
    float expected;
};

class OfflineGauge : public Offline, public ::testing::WithParamInterface<GaugeRow> {};

TEST_P(OfflineGauge, RecoversByWholePointsUpToFull) {
    Away(std::chrono::minutes(GetParam().minutes));
    EXPECT_FLOAT_EQ(Current().hydrationValue, GetParam().expected);
    EXPECT_EQ(Level().lastDehydration, 40);
    EXPECT_EQ(Level().currentDehydration, static_cast<int>(GetParam().expected));
}

// Starting from 40 at 1.5 a minute, 30 minutes add 45, 120 would add 180 and stop at 100, and 3
// give 4.5, of which only the whole 4 counts.
INSTANTIATE_TEST_SUITE_P(Rows, OfflineGauge,
                         ::testing::Values(GaugeRow{30, 85}, GaugeRow{120, 100}, GaugeRow{3, 44}));

TEST_F(Offline, TheMuscleGameIsCreditedInEnergyFromTheEnergyRateAndGainsNoWeight) {
    Current().mode = IdleLevelType::MuscleBuilding;
    Current().energyUnit = IdleCurrency(0.0);
    Current().energyUnitPerSecond = IdleCurrency(1000);
    Current().energyValue = 10;
    Away(std::chrono::minutes(10));
    // 600 s at 50 % is 300 s of production, 300000 in all. The other rate of 2 is still set but
    // credits nothing in this mode.
    EXPECT_NEAR(Plain(Current().energyUnit), 1000.0 * 600 * 0.5, 1e-6);
    EXPECT_NEAR(Plain(Current().unit), 0, 1e-9);
    EXPECT_FLOAT_EQ(Current().weightOfPlayer, 300);
    EXPECT_FALSE(Level().isWeightAffectedOffline);
    EXPECT_FLOAT_EQ(Current().energyValue, 25);
}

TEST_F(Offline, AbsencesThatCountAsNone) {
    // Exactly the minimum, a clock moved back.
    Away(std::chrono::seconds(60));
    // The minimum of 60 s has to be exceeded, not just reached.
    EXPECT_FALSE(Delivered(Notification::ShowOfflineTimer));
    Away(std::chrono::seconds(-3600));
    EXPECT_FALSE(Delivered(Notification::ShowOfflineTimer));
    EXPECT_EQ(Current().lastDateTimeSeconds, 0);

    // The return from a rewarded video measures nothing; the next return does.
    Frames(31);
    const IdleCurrency before = Current().unit;
    Level().isAppBackFromRewardAd = true;
    Away(std::chrono::hours(1));
    EXPECT_FALSE(Delivered(Notification::ShowOfflineTimer));
    // The flag covers one return and is cleared by it. The hour is not lost: the stamp stays, so
    // the next return, with no time added, credits it.
    EXPECT_FALSE(Level().isAppBackFromRewardAd);
    Away(std::chrono::seconds(0));
    EXPECT_TRUE(Delivered(Notification::ShowOfflineTimer));
    const double credited = Plain(Current().unit) - Plain(before);
    EXPECT_NEAR(credited, 2.0 * 3600 * 0.5, 1e-6);

    // A text that is not a date is logged and counts as no time.
    std::vector<std::string> errors;
    Platform::ScopedLogSink sink(
        [&](Platform::LogLevel, std::string_view m) { errors.emplace_back(m); });
    // No frame runs between this and the pause, so no fresh stamp replaces the text.
    Current().lastDateTime = "not a date";
    Away(std::chrono::hours(5));
    EXPECT_FALSE(Delivered(Notification::ShowOfflineTimer));
    EXPECT_NEAR(Plain(Current().unit) - Plain(before), credited, 1e-6);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not a date"), std::string::npos);
}

TEST_F(Offline, TwoTripsToTheBackgroundInARowCreditTheAbsenceOnce) {
    Away(std::chrono::hours(1));
    const double credited = Plain(Current().unit);
    EXPECT_NEAR(credited, 2.0 * 3600 * 0.5, 1e-6);
    const float gauge = Current().hydrationValue;
    // 30 s is under the minimum by itself. Were the first trip's stamp still in place, these
    // returns would measure over an hour and credit it again.
    Away(std::chrono::seconds(30));
    Away(std::chrono::seconds(0));
    EXPECT_NEAR(Plain(Current().unit), credited, 1e-6);
    EXPECT_FLOAT_EQ(Current().hydrationValue, gauge);
    EXPECT_FALSE(Delivered(Notification::ShowOfflineTimer));
}

}  // namespace
