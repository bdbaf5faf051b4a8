// Tapper supplies on the booted main scene: taps, the per-second refill, the
// real-time cool-down, the catch-up across absences and the permanent tappers.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/NotificationParam.hpp"
#include "game/GameFixture.hpp"
#include "idle_engine/DateTimeUtility.hpp"
#include "platform/core/Log.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::DateTimeUtility;
using Idle::TapperType;
using std::chrono::seconds;

// Fixture for tests that write tapper state straight into the game's data, send a notification and
// read the result back. A supply refills while its tapper is not cooling. A tapper that is cooling
// counts real seconds up to secondsToRefill and then restarts at partialTapStart of maxTaps. Two
// stored dates let a later pass count the time that went by in between.
class Tappers : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        // These values go in after Boot, so whatever the boot itself loaded is replaced. With them
        // a full supply is 100, the refill rate changes at 50, and a finished cool-down gives 0.3
        // * 100 = 30 taps, the number several tests expect.
        Level().maxTaps = 100;
        Level().midTapLimit = 50;
        Level().incrementOfTapPerSecond = 1;
        Level().incrementOfTapPerSecondMid = 0.5f;
        Level().partialTapStart = 0.3f;
        Level().secondsToRefill = 60;
    }
    // A negative level means the current client. The result is a reference into the live game
    // data, so a test can set a state, notify, and check the same variable without fetching it
    // again.
    Idle::TapperData& Tapper(TapperType type, std::int32_t level = -1) {
        Idle::TapperData* tapper =
            Idle().GetTapperData(level < 0 ? Level().CurrentLevel() : level, type);
        EXPECT_NE(tapper, nullptr);
        return *tapper;
    }
    void Notify(Notification n) { scene.app->Notify(n); }
    // Puts a tapper in the state its last tap leaves behind, with the given seconds already
    // cooled. Both dates are set to now, so a catch-up counts only the time a test adds to the
    // clock afterwards.
    void StartCooling(Idle::TapperData& tapper, float elapsed) {
        // The value a tap leaves when it takes 1 from 0.6. It is unlike both 30 and 100, so a
        // check can tell a tapper still cooling from one that finished or was filled.
        tapper.tapperValue = -0.4f;
        tapper.isCoolingDown = true;
        tapper.tapperCoolDownValue = elapsed;
        tapper.lastCoolDownUpdateDT = DateTimeUtility::NowText();
        tapper.lastTapperUpdateDT = DateTimeUtility::NowText();
    }
};

TEST_F(Tappers, NeverTouchedTapperIsFilledAtTheStartOfAGame) {
    for (const Idle::IdleLevel& level : Idle().idleLevels) {
        for (const Idle::TapperData& tapper : level.tapperData) {
            // The fill happened during Boot, before SetUp wrote its own maxTaps, so this 100 comes
            // from the values the boot loaded.
            EXPECT_EQ(tapper.tapperValue, 100.0f);
            EXPECT_EQ(tapper.lastTapperUpdateDT, DateTimeUtility::NowText());
        }
    }
    EXPECT_NE(std::find(debugLog.begin(), debugLog.end(), "Tapper value of Stamina is 100"),
              debugLog.end());

    // Every other field is given a used-looking value first, so the checks below show that the
    // empty date alone decides, and that the fill also ends a cool-down and drops its seconds.
    Idle::TapperData& tapper = Tapper(TapperType::Energy, 2);
    tapper.tapperValue = 3;
    tapper.isCoolingDown = true;
    tapper.tapperCoolDownValue = 12;
    tapper.lastTapperUpdateDT.clear();
    // A limit other than 100 proves that the refill reads maxTaps at the moment of the pass and
    // does not reuse the earlier amount.
    Level().maxTaps = 40;
    Notify(Notification::LevelChanged);
    EXPECT_EQ(tapper.tapperValue, 40.0f);
    EXPECT_FALSE(tapper.isCoolingDown);
    EXPECT_EQ(tapper.tapperCoolDownValue, 0.0f);
}

TEST_F(Tappers, LastTapBelowHalfStartsTheCoolDownAndStopsTheRefill) {
    Idle::TapperData& tapper = Tapper(TapperType::Stamina);
    // Two taps lead to 1.6 - 1 = 0.6 and 0.6 - 1 = -0.4. The first result still leaves the tapper
    // usable, the second starts the cool-down, so the pair brackets the point where a supply
    // counts as used up.
    tapper.tapperValue = 1.6f;
    Notify(Notification::StaminaTapperTapped);
    EXPECT_NEAR(tapper.tapperValue, 0.6f, 1e-6);
    EXPECT_FALSE(tapper.isCoolingDown);

    tapper.tapperCoolDownValue = 7;  // left over: a new cool-down starts from zero
    // Cleared between the taps so that the view update checked below can only come from the tap
    // that started the cool-down.
    delivered.clear();
    Notify(Notification::StaminaTapperTapped);
    EXPECT_NEAR(tapper.tapperValue, -0.4f, 1e-6);
    EXPECT_TRUE(tapper.isCoolingDown);
    EXPECT_EQ(tapper.tapperCoolDownValue, 0.0f);
    EXPECT_EQ(tapper.lastCoolDownUpdateDT, DateTimeUtility::NowText());
    EXPECT_TRUE(Delivered(Notification::UpdateTappersView));

    // A refill at the low-supply rate would bring the value back to 0.6. It has to stay put,
    // because a cooling tapper gets its taps at the end of the wait and not second by second.
    Notify(Notification::SecondTick);
    EXPECT_NEAR(tapper.tapperValue, -0.4f, 1e-6);
}

// One SecondTick: the supply before it and the supply it must give.
struct RefillRow {
    float before;
    float after;
};

TEST_F(Tappers, EachSecondRefillsFasterOrSlowerAroundTheMiddleLimit) {
    // Small limits with clearly different rates make the chosen rate visible in the result: 9.5 +
    // 1 = 10.5 but 10 + 0.25 = 10.25. The rate is picked from the value before the step, so 9.5
    // gets the whole low-supply step even though it crosses the limit.
    Level().maxTaps = 20;
    Level().midTapLimit = 10;
    Level().incrementOfTapPerSecond = 1;
    Level().incrementOfTapPerSecondMid = 0.25f;
    const RefillRow rows[] = {
        {9.5f, 10.5f},    // below the limit: the low-supply rate
        {10.0f, 10.25f},  // at the limit: the upper rate
        {19.9f, 20.0f},   // the last step stops at a full supply
        {20.0f, 20.0f},   // full: unchanged
    };
    Idle::TapperData& tapper = Tapper(TapperType::Speed);
    for (const RefillRow& row : rows) {
        SCOPED_TRACE(row.before);
        tapper.tapperValue = row.before;
        // A date years back shows that a tick adds one second's worth and does not treat the
        // stored date as an absence, which would fill the supply at once. The tick must still move
        // the date to now, or a later catch-up would count the same time again.
        tapper.lastTapperUpdateDT = "01/01/2020 00:00:00";
        Notify(Notification::SecondTick);
        EXPECT_FLOAT_EQ(tapper.tapperValue, row.after);
        EXPECT_EQ(tapper.lastTapperUpdateDT, DateTimeUtility::NowText());
    }
}

TEST_F(Tappers, CoolDownLeftAtCloseCompletesAtTheNextStart) {
    // Cooled for 45 of 60 seconds when the app went to the background.
    StartCooling(Tapper(TapperType::Stamina), 45);
    // StartCooling wrote the fields directly, so the level has to be marked as changed by hand
    // before the pause that carries the state over to the next start.
    Level().isDataChanged = true;
    runtime->SetApplicationPaused(true);

    // Build makes a new game with its own level data, so the tuning is set again here. It has to
    // happen before Frames, since the start of play already uses it to complete the cool-down.
    Build();                           // maxTaps comes back from the remote defaults: 100
    Level().partialTapStart = 0.355f;  // 35.5 taps: truncated to 35
    Level().secondsToRefill = 60;
    // 45 seconds cooled plus 30 away make 75, past the 60 needed. The 15 seconds left over add no
    // taps: the supply is exactly the partial start.
    clock->Advance(seconds(30));
    Frames(5);
    const Idle::TapperData& tapper = Tapper(TapperType::Stamina);
    EXPECT_FALSE(tapper.isCoolingDown);
    EXPECT_EQ(tapper.tapperCoolDownValue, 0.0f);
    EXPECT_EQ(tapper.tapperValue, 35.0f);
    EXPECT_EQ(tapper.lastTapperUpdateDT, DateTimeUtility::NowText());
}

TEST_F(Tappers, CoolDownNotYetOverKeepsCoolingAndCountsTheAbsenceOnce) {
    Idle::TapperData& tapper = Tapper(TapperType::Stamina);
    StartCooling(tapper, 10);
    // 10 + 30 = 40 of the 60 seconds, so the cool-down goes on from there. The second start must
    // still find 40 and not 70, which holds only if the first catch-up moved the stored date to
    // now.
    clock->Advance(seconds(30));
    Notify(Notification::LevelChanged);
    EXPECT_TRUE(tapper.isCoolingDown);
    EXPECT_EQ(tapper.tapperCoolDownValue, 40.0f);
    Notify(Notification::PlayGame);  // a second start before any frame
    EXPECT_EQ(tapper.tapperCoolDownValue, 40.0f);
    EXPECT_NEAR(tapper.tapperValue, -0.4f, 1e-6);
}

// One absence: the supply on leaving, how long the clock moves, and the supply on return.
struct AbsenceRow {
    float before;
    int absentSeconds;
    float after;
};

// The catch-up uses one rate for the whole absence, unlike the per-second refill: from 60, ten
// seconds give 70, where the upper rate of 0.5 would give 65.
TEST_F(Tappers, AbsenceRefillsAtTheBaseRateUpToAFullSupply) {
    const AbsenceRow rows[] = {
        {20, 10, 30},     // below the middle limit
        {60, 10, 70},     // above it still the base rate
        {90, 1000, 100},  // capped
        {50, -10, 50},    // the clock was set back: no time passed, and logged
    };
    std::vector<std::string> logged;
    // The sink writes into logged by reference, so logged is declared first and outlives it.
    Platform::ScopedLogSink sink(
        [&logged](Platform::LogLevel, std::string_view m) { logged.emplace_back(m); });
    Idle::TapperData& tapper = Tapper(TapperType::Power, 1);
    for (const AbsenceRow& row : rows) {
        SCOPED_TRACE(row.before);
        tapper.tapperValue = row.before;
        // The clock keeps moving from row to row, so the date is set anew to make each absence
        // start at zero.
        tapper.lastTapperUpdateDT = DateTimeUtility::NowText();
        clock->Advance(seconds(row.absentSeconds));
        Notify(Notification::LevelChanged);
        EXPECT_EQ(tapper.tapperValue, row.after);
    }
    // The whole text is compared, which pins the size of the gap (10 s, from the last row) and the
    // tapper named in it.
    EXPECT_NE(std::find(logged.begin(), logged.end(),
                        "the clock is 10 s behind the last change of the Power tapper; "
                        "counting no time since it"),
              logged.end());
}

// A relaunch with the clock behind the tapper's last change: no time has
// passed, whether the tapper refills or cools down, and however far back.
struct ClockBackRow {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from row to row.
    const char* name;
    const char* lastChange;  // the clock reads 12/23/2026 09:00:00
    bool cooling;
    float expected;  // the supply, or the cool-down seconds while cooling
};

// Joins the fixture with the rows, so each row runs on its own freshly booted game.
class TapperClockBack : public Tappers, public ::testing::WithParamInterface<ClockBackRow> {};

TEST_P(TapperClockBack, CountsNoTimeAndNeverGoesBelowTheStoredValue) {
    const ClockBackRow& row = GetParam();
    Idle::TapperData& tapper = Tapper(TapperType::Stamina);
    if (row.cooling) {
        StartCooling(tapper, 10);
        // StartCooling has just set this date to now, so the row's date must be written after it.
        // A cooling tapper is measured from this date, a refilling one from the date set below.
        tapper.lastCoolDownUpdateDT = row.lastChange;
    } else {
        tapper.tapperValue = 20;
    }
    tapper.lastTapperUpdateDT = row.lastChange;
    Notify(Notification::LevelChanged);
    EXPECT_EQ(row.cooling ? tapper.tapperCoolDownValue : tapper.tapperValue, row.expected);
    EXPECT_EQ(tapper.isCoolingDown, row.cooling);
}

// Refilling and cooling tappers are each tried with a small and a huge gap. From 2026 to 2100 is
// about 2.3 billion seconds, more than a signed 32-bit number holds, so a careless conversion
// would wrap round to a wrong and possibly positive time.
INSTANTIATE_TEST_SUITE_P(
    Rows, TapperClockBack,
    ::testing::Values(ClockBackRow{"SupplyADayBack", "12/24/2026 09:00:00", false, 20},
                      ClockBackRow{"CoolDownADayBack", "12/24/2026 09:00:00", true, 10},
                      // Beyond 32 bits of seconds: the difference is clamped first.
                      ClockBackRow{"SupplyFrom2100", "12/23/2100 09:00:00", false, 20},
                      ClockBackRow{"CoolDownFrom2100", "12/23/2100 09:00:00", true, 10}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Tappers, UnreadableDateCountsAsNoTimeAndIsLogged) {
    std::vector<std::string> logged;
    Platform::ScopedLogSink sink(
        [&logged](Platform::LogLevel, std::string_view m) { logged.emplace_back(m); });
    Idle::TapperData& cooling = Tapper(TapperType::Stamina);
    StartCooling(cooling, 10);
    // One date is no date at all. The other, below, has the right shape but impossible parts: the
    // month comes first here, so 31 is no month, and 25 is no hour.
    cooling.lastCoolDownUpdateDT = "yesterday";
    Idle::TapperData& refilling = Tapper(TapperType::Speed);
    refilling.tapperValue = 5;
    refilling.lastTapperUpdateDT = "31/12/2026 25:00:00";
    // An hour would finish the cool-down and fill the supply if it were counted from any valid
    // date, so unchanged values mean that no time was taken from the bad ones.
    clock->Advance(seconds(3600));
    Notify(Notification::LevelChanged);
    EXPECT_TRUE(cooling.isCoolingDown);
    EXPECT_EQ(cooling.tapperCoolDownValue, 10.0f);
    EXPECT_EQ(refilling.tapperValue, 5.0f);
    // The bad date is replaced by now, so the next pass has a usable starting point instead of
    // failing again.
    EXPECT_EQ(refilling.lastTapperUpdateDT, DateTimeUtility::NowText());
    // Looks for the bad text anywhere in a line, leaving the wording of the message free.
    const auto mentions = [&logged](const std::string& text) {
        return std::any_of(logged.begin(), logged.end(), [&text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(mentions("yesterday"));
    EXPECT_TRUE(mentions("31/12/2026 25:00:00"));
}

TEST_F(Tappers, CoolDownRunsOnRealTimeWhateverTheGameSpeed) {
    Level().secondsToRefill = 1;
    Idle::TapperData& tapper = Tapper(TapperType::Speed);
    StartCooling(tapper, 0);
    runtime->SetTimeScale(4);
    // At 30 frames a second the game clock would already have passed the one second needed. The
    // next 11 frames bring the real time to 31 / 30 s, just past the end, and the supply to the
    // partial 30.
    Frames(20);  // 0.67 real seconds, 2.7 of game time
    EXPECT_TRUE(tapper.isCoolingDown);
    EXPECT_NEAR(tapper.tapperCoolDownValue, 20.0f / 30, 1e-3);
    Frames(11);
    EXPECT_FALSE(tapper.isCoolingDown);
    EXPECT_EQ(tapper.tapperValue, 30.0f);
}

TEST_F(Tappers, AnotherClientsTapperFinishesItsOwnCoolDownAfterASwitch) {
    Idle::TapperData& left = Tapper(TapperType::Stamina, 0);
    // A tenth of a second is missing, which is three frames; five are run. The chosen client
    // starts at 10 seconds, so the two results also show that each tapper keeps its own count.
    StartCooling(left, 59.9f);
    Idle::TapperData& chosen = Tapper(TapperType::Stamina, 1);
    StartCooling(chosen, 10);
    // The switch is made in the data first and then announced. No time passes between, so the left
    // client must still be cooling before the frames run.
    Level().SetCurrentLevel(1);
    Notify(Notification::LevelChanged);
    ASSERT_TRUE(left.isCoolingDown);
    Frames(5);
    EXPECT_FALSE(left.isCoolingDown);
    EXPECT_EQ(left.tapperValue, 30.0f);
    EXPECT_TRUE(chosen.isCoolingDown);
    EXPECT_NEAR(chosen.tapperValue, -0.4f, 1e-6);
    EXPECT_NEAR(chosen.tapperCoolDownValue, 10 + 5.0f / 30, 1e-3);
}

// Speed and Power share one tap notification: the current client's mode decides which of the two
// loses a tap, and without exercise neither does.
TEST_F(Tappers, SpeedTapIsCountedOnlyWhileExercisingOnTheModesTapper) {
    Idle::TapperData& speed = Tapper(TapperType::Speed);
    Idle::TapperData& power = Tapper(TapperType::Power);
    Level().isUnlimitedTapper = true;  // the daily bonus covers neither
    Idle().isExercising = false;
    Notify(Notification::SpeedTapperTapped);
    EXPECT_EQ(speed.tapperValue, 100.0f);

    Idle().isExercising = true;
    Notify(Notification::SpeedTapperTapped);
    EXPECT_EQ(speed.tapperValue, 99.0f);
    EXPECT_EQ(power.tapperValue, 100.0f);

    // After the switch the same notification takes one from Power (100 to 99), while Speed stays
    // at the 99 it had.
    Idle().GetCurrentLevel()->mode = Idle::IdleLevelType::MuscleBuilding;
    Notify(Notification::SpeedTapperTapped);
    EXPECT_EQ(speed.tapperValue, 99.0f);
    EXPECT_EQ(power.tapperValue, 99.0f);
}

// One way to hold a tapper full: the tap it reacts to, the mode in which that tap reaches it, and
// the change to the level data that grants it.
struct HeldFullRow {
    const char* name;
    TapperType type;
    Notification tap;
    Idle::IdleLevelType mode;
    std::function<void(Dovrak::Engine::Editable::LevelCommonData&)> grant;
};

TEST_F(Tappers, PermanentOrUnlimitedTapperStaysFullWhenTapped) {
    using L = Dovrak::Engine::Editable::LevelCommonData;
    const HeldFullRow rows[] = {
        {"stamina bought", TapperType::Stamina, Notification::StaminaTapperTapped,
         Idle::IdleLevelType::FatBurning, [](L& l) { l.SetIsStaminaTapperPerpetual(true); }},
        {"stamina daily bonus", TapperType::Stamina, Notification::StaminaTapperTapped,
         Idle::IdleLevelType::FatBurning, [](L& l) { l.isUnlimitedTapper = true; }},
        {"energy bought", TapperType::Energy, Notification::EnergyTapperTapped,
         Idle::IdleLevelType::MuscleBuilding, [](L& l) { l.SetIsEnergyTapperPerpetual(true); }},
        {"energy daily bonus", TapperType::Energy, Notification::EnergyTapperTapped,
         Idle::IdleLevelType::MuscleBuilding, [](L& l) { l.isUnlimitedTapper = true; }},
        {"speed bought", TapperType::Speed, Notification::SpeedTapperTapped,
         Idle::IdleLevelType::FatBurning, [](L& l) { l.SetIsSpeedTapperPerpetual(true); }},
        {"power bought", TapperType::Power, Notification::SpeedTapperTapped,
         Idle::IdleLevelType::MuscleBuilding, [](L& l) { l.SetIsPowerTapperPerpetual(true); }},
    };
    for (const HeldFullRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one booted game, so a grant left from the row before would make a later
        // row pass for the wrong reason.
        Level().SetIsStaminaTapperPerpetual(false);
        Level().SetIsEnergyTapperPerpetual(false);
        Level().SetIsSpeedTapperPerpetual(false);
        Level().SetIsPowerTapperPerpetual(false);
        Level().isUnlimitedTapper = false;
        row.grant(Level());
        Idle().GetCurrentLevel()->mode = row.mode;
        Idle().isExercising = true;
        Idle::TapperData& tapper = Tapper(row.type);
        // The tapper starts out cooling, so the first tap has to end the cool-down and fill it.
        // The taps after that show that a held supply does not drop to 99.
        StartCooling(tapper, 5);
        for (int tap = 0; tap < 3; ++tap) {
            Notify(row.tap);
            EXPECT_EQ(tapper.tapperValue, 100.0f);
            EXPECT_FALSE(tapper.isCoolingDown);
        }
    }
}

TEST_F(Tappers, PermanentTapperIsHeldFullOnEveryClientByEachPass) {
    Level().SetIsStaminaTapperPerpetual(true);
    for (Notification pass :
         {Notification::SecondTick, Notification::Update, Notification::LevelChanged}) {
        SCOPED_TRACE(static_cast<int>(pass));
        Idle::TapperData& other = Tapper(TapperType::Stamina, 3);
        // Almost finished on purpose: a cool-down that merely ran out would give 30, so 100 can
        // only come from the tapper being held full.
        StartCooling(other, 59.99f);
        Idle::TapperData& energy = Tapper(TapperType::Energy, 3);
        energy.tapperValue = 7;
        energy.lastTapperUpdateDT = DateTimeUtility::NowText();
        Notify(pass);
        EXPECT_EQ(other.tapperValue, 100.0f);
        EXPECT_FALSE(other.isCoolingDown);
        // Energy was not bought. It may gain at most one tap in a pass, from 7 to 8, which shows
        // that the grant reaches only its own type.
        EXPECT_LE(energy.tapperValue, 8.0f);  // not held full
    }
}

TEST_F(Tappers, SkippedCoolDownAndRestoredPurchasesGiveAFullSupply) {
    Dovrak::Engine::Core::NotificationParam prepare;
    // The type travels as the first integer. The controller keeps it in coolDownTapper, and the
    // later completion, which carries no parameter, is applied to that tapper.
    prepare.intData.Add(static_cast<std::int32_t>(TapperType::Power));
    delivered.clear();
    scene.app->Notify(Notification::TapperCoolDownPrepare, &prepare);
    EXPECT_EQ(Level().coolDownTapper, TapperType::Power);
    EXPECT_TRUE(Delivered(Notification::PrepareCoolDownView));

    Idle::TapperData& power = Tapper(TapperType::Power);
    StartCooling(power, 20);
    Notify(Notification::TapperCoolDownComplete);
    // Skipping gives the full 100 and not the partial 30 of a cool-down that was waited out.
    EXPECT_EQ(power.tapperValue, 100.0f);
    EXPECT_FALSE(power.isCoolingDown);
    EXPECT_EQ(power.tapperCoolDownValue, 0.0f);

    Idle::TapperData& speed = Tapper(TapperType::Speed);
    Idle::TapperData& stamina = Tapper(TapperType::Stamina);
    StartCooling(speed, 20);
    StartCooling(stamina, 20);
    // The purchase flag has to be in place before the notification, which then fills the tappers
    // whose flags are set and leaves the others as they are.
    Level().SetIsSpeedTapperPerpetual(true);
    Notify(Notification::RestorePurchaseSuccessful);
    EXPECT_EQ(speed.tapperValue, 100.0f);
    EXPECT_TRUE(stamina.isCoolingDown);  // not bought: still cooling
}

}  // namespace
