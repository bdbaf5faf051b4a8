// The rating prompt on the booted main scene and the fake clock: which goals
// let it show, the guided start and open pop-ups holding it back, the
// countdown, the tiers it arms, the count of seconds since the last prompt
// across launches, and nothing moving once the player has rated.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/editable/LevelCommonData.hpp"
#include "game/GameFixture.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/controllers/RatingPopUpController.hpp"
#include "idle_engine/DateTimeUtility.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/UpdateElement.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::ControllerRelated::RatingPopUpController;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Editable::RatingPopUpData;
using Dovrak::Engine::Editable::DataRelated::PopUpType;
using Dovrak::IdleGameEngine::DateTimeUtility;
using Dovrak::IdleGameEngine::IdleLevelType;
using N = Notification;
using std::chrono::seconds;

// Drives the rating prompt from outside: helpers write values straight into the booted level data,
// send the notification that announces the change, and the tests read back the countdown, the
// tiers' reached flags and the notifications delivered. Time comes from two places: Tick moves the
// wall clock and announces the second, while Frames lets the countdown run. Prepare replaces the
// tiers that Boot loaded, so it has to follow Boot, and a test that boots again must prepare again
// to get these values back. The last test leaves these helpers aside and presses the drawn buttons
// of the play screen.
constexpr float kWeightGoal = 40;
// Met at equality: 120 seconds in the session are enough and 119 are not. The weight goal differs,
// since exactly 40 pounds lost does not meet it.
constexpr std::int32_t kSessionGoal = 120;
constexpr std::int32_t kSecondsGoal = 3600;  // of the second tier
constexpr float kWait = 2;
// Used in two ways: held back at the session goal, the prompt moves that goal from 120 to 180;
// held back at the end of the countdown, it gets 60 more seconds of countdown.
constexpr float kSnooze = 60;
// Has to match the frame step of the fixture, because the tests turn seconds into frame counts
// with it.
constexpr int kFramesPerSecond = 30;

class RatingPrompt : public GameFixture {
public:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        Prepare();
    }

    // Two tiers of our own, the guided start over and no pop-up open.
    void Prepare() {
        RatingPopUpData first;
        first.popUpIndex = 0;
        first.weightGoal = kWeightGoal;
        first.secondsGoal = 0;
        first.sessionSecondsGoal = kSessionGoal;
        // Copied from the first tier, so the two differ in index and seconds goal only, and the
        // second tier too has a session goal of 120.
        RatingPopUpData second = first;
        second.popUpIndex = 1;
        second.secondsGoal = kSecondsGoal;
        // Taking the place of the loaded tiers keeps the expected numbers here independent of the
        // shipped tuning.
        Level().ratingPopUpData = {first, second};
        Level().waitBeforeShowingRatingPop = kWait;
        Level().snoozeRating = kSnooze;
        // Both flags are set because the level's mode decides which of the two holds the prompt
        // back.
        Level().SetIsSequentialTutorialsOver(true);
        Level().SetIsMuscleIntroOver(true);
        // Anything left in this list would make the prompt snooze instead of starting its
        // countdown.
        Level().popUps.clear();
    }

    // Searched for again on each call rather than kept, because tests boot or relaunch in the
    // middle and a stored reference would belong to the earlier app.
    RatingPopUpController& Controller() {
        RatingPopUpController* found = nullptr;
        for (const auto& c : scene.app->GetAllControllers()) {
            if (auto* rating = dynamic_cast<RatingPopUpController*>(c.Get())) {
                found = rating;
            }
        }
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The reference points into the level's own list, so writing through it changes what the
    // controller reads. It lasts until the list is assigned again, as Prepare does.
    RatingPopUpData& Tier(std::size_t i) { return Level().ratingPopUpData.at(i); }
    std::size_t Count(Notification n) const {
        return static_cast<std::size_t>(std::count(delivered.begin(), delivered.end(), n));
    }
    bool IsOpen(PopUpType popUp) const {
        const auto& open = scene.app->GetLevelData()->popUps;
        return std::find(open.begin(), open.end(), popUp) != open.end();
    }
    bool LoggedPart(const std::string& part) const {
        return std::any_of(debugLog.begin(), debugLog.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }

    // The client loses `lost` pounds from the top of the scale.
    void Lose(float lost) {
        // Sets an absolute weight, measured from maxWeight: calling Lose(41) twice still leaves 41
        // pounds lost, not 82.
        Idle().GetCurrentLevel()->weightOfPlayer = Idle().maxWeight - lost;
        scene.app->Notify(N::PlayerWeightChanged);
    }
    void PlayInSession(std::int32_t secondsInSession) {
        // Replaces the session total rather than adding to it, so the argument is compared
        // directly with sessionSecondsGoal.
        Level().secondsInSession = secondsInSession;
        scene.app->Notify(N::SessionSecondsAdded);
    }
    // A second of the wall clock, as the ticker announces it.
    void Tick(int times = 1) {
        // Each second gets its own notification, after the clock has moved, so listeners that
        // count notices and listeners that read the clock agree.
        for (int i = 0; i < times; ++i) {
            clock->Advance(seconds(1));
            scene.app->Notify(N::SecondTick);
        }
    }
    // The session goal comes last, when the other two are already met. A prompt that is held back
    // then snoozes once, and the tests can expect exactly 120 + 60 = 180.
    void MeetAllGoals() {
        Lose(kWeightGoal + 1);
        Tick();  // the first tier's seconds goal is 0
        PlayInSession(kSessionGoal);
    }
    // Lets the countdown run out (and a little more).
    void RunOutCountdown() { Frames(static_cast<int>(kWait * kFramesPerSecond) + 2); }

    // Saves, closes and opens the game again `later` on the clock.
    void Relaunch(std::chrono::milliseconds later) {
        scene.app->Notify(N::SaveGame);
        // Read before Build and applied after it, so the new run starts at the old time plus
        // `later` whatever clock Build leaves behind.
        const Platform::LocalTime then = clock->Now();
        Build();
        clock->Set(then + later);
        // Five frames are about 0.17 seconds, so the load finishes while the clock still reads the
        // same whole second and texts made from it can be compared exactly.
        Frames(5);  // the load, well inside the first second
    }
};

TEST_F(RatingPrompt, ShowsOnlyOnceEveryGoalIsMet) {
    struct Row {
        const char* name;
        float lost;
        bool tick;  // a second passes (the first tier's seconds goal is 0)
        std::int32_t session;
        bool shown;
    };
    // The rows leave out one goal at a time and then sit on the edges: exactly 40 pounds and 119
    // seconds both fail. Going far past a goal, 140 pounds or 1200 seconds, counts the same as
    // just meeting it.
    const Row rows[] = {
        {"no goal", 0, false, 0, false},
        {"weight only", kWeightGoal + 1, false, 0, false},
        {"weight and session", kWeightGoal + 1, false, kSessionGoal, false},
        {"weight and seconds", kWeightGoal + 1, true, kSessionGoal - 1, false},
        {"seconds and session", 0, true, kSessionGoal, false},
        {"weight lost equal to its goal", kWeightGoal, true, kSessionGoal, false},
        {"all three", kWeightGoal + 1, true, kSessionGoal, true},
        {"all three, session well past", kWeightGoal + 100, true, kSessionGoal * 10, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh boot per row keeps reached flags and the number of prompts shown from leaking
        // into the next row.
        Boot();
        Prepare();
        // Zero means the notification is not sent at all, so the row covers a goal that was never
        // announced.
        if (row.lost > 0) {
            Lose(row.lost);
        }
        if (row.tick) {
            Tick();
        }
        if (row.session > 0) {
            PlayInSession(row.session);
        }
        EXPECT_EQ(Controller().IsCountingDown(), row.shown);
        // Taken after the goals are sent, so the difference below counts just the prompts that
        // come out of the countdown.
        const std::size_t before = Count(N::RateUsShow);
        RunOutCountdown();
        EXPECT_EQ(Count(N::RateUsShow) - before, row.shown ? 1u : 0u);
        EXPECT_EQ(IsOpen(PopUpType::RateUsPopUp), row.shown);
        EXPECT_EQ(Level().NumberOfTimeRatingPopUpShown(), row.shown ? 1 : 0);
    }
}

TEST_F(RatingPrompt, TheCountdownRunsInRealTimeAndShowsOnce) {
    MeetAllGoals();
    ASSERT_TRUE(Controller().IsCountingDown());
    // The countdown lives in the app's updater under a fixed id, which makes a running one
    // detectable and lets the test see that it is removed at the end.
    EXPECT_TRUE(scene.app->GetUpdater()->DoesIdExist(RatingPopUpController::kCountdownId));
    // A second start while it runs is refused: the countdown is not restarted.
    Frames(kFramesPerSecond);
    const float left = Controller().SecondsLeft();
    EXPECT_LT(left, kWait);
    // The session goal is met again halfway through. No frame runs between the two readings, so
    // the time left must be identical; a restart would put it back to 2 seconds.
    PlayInSession(kSessionGoal + 1);
    EXPECT_FLOAT_EQ(Controller().SecondsLeft(), left);
    // The raised game speed does not hurry it.
    runtime->SetTimeScale(4);
    // These 25 frames bring the total to 55 of 60, so the prompt must still be waiting. At four
    // times the speed the remaining second would have ended after about 8 frames. The next 10
    // frames pass the real end.
    Frames(kFramesPerSecond - 5);
    EXPECT_EQ(Count(N::RateUsShow), 0u);
    Frames(10);
    EXPECT_EQ(Count(N::RateUsShow), 1u);
    EXPECT_FALSE(Controller().IsCountingDown());
    EXPECT_FALSE(scene.app->GetUpdater()->DoesIdExist(RatingPopUpController::kCountdownId));
    EXPECT_EQ(Level().LastRatingShown(), DateTimeUtility::NowText());
    EXPECT_EQ(Level().SecondsSinceLastRatingShown(), 0);
    // A second full wait shows that the finished countdown does not start over.
    RunOutCountdown();
    EXPECT_EQ(Count(N::RateUsShow), 1u);
}

TEST_F(RatingPrompt, NeverDuringTheGuidedStart) {
    struct Row {
        const char* name;
        IdleLevelType mode;
        bool sequentialOver;
        bool muscleIntroOver;
        bool shown;
    };
    // In each row the flag of the other mode is set against the expected result, so reading the
    // wrong flag would fail the row.
    const Row rows[] = {
        {"cardio, tutorials running", IdleLevelType::FatBurning, false, true, false},
        {"cardio, tutorials over", IdleLevelType::FatBurning, true, false, true},
        {"muscle, introduction running", IdleLevelType::MuscleBuilding, true, false, false},
        {"muscle, introduction over", IdleLevelType::MuscleBuilding, false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Boot();
        Prepare();
        Idle().GetCurrentLevel()->mode = row.mode;
        Level().SetIsSequentialTutorialsOver(row.sequentialOver);
        Level().SetIsMuscleIntroOver(row.muscleIntroOver);
        MeetAllGoals();
        RunOutCountdown();
        EXPECT_EQ(Count(N::RateUsShow), row.shown ? 1u : 0u);
        // Held back, it asks again a snooze later in the session.
        EXPECT_EQ(Tier(0).sessionSecondsGoal,
                  row.shown ? kSessionGoal : kSessionGoal + static_cast<std::int32_t>(kSnooze));
        // When the prompt is held back the session flag stays down, so the goal can be met again
        // at its moved value.
        EXPECT_EQ(Tier(0).isSessionSecondsGoalReached, row.shown);
    }
}

TEST_F(RatingPrompt, AnOpenPopUpSnoozesTheSessionGoal) {
    Level().popUps.push_back(PopUpType::Store);
    MeetAllGoals();
    EXPECT_FALSE(Controller().IsCountingDown());
    // The goal moves from 120 to 180 seconds. The weight and seconds flags below stay up, so the
    // session goal is the one thing left to meet again.
    EXPECT_EQ(Tier(0).sessionSecondsGoal, kSessionGoal + static_cast<std::int32_t>(kSnooze));
    EXPECT_FALSE(Tier(0).isSessionSecondsGoalReached);
    EXPECT_TRUE(Tier(0).isWeightGoalReached);
    EXPECT_TRUE(Tier(0).isSecondsGoalReached);
    // The store closes; the prompt waits for the moved goal, then comes.
    Level().popUps.clear();
    // 179 seconds would have met the old goal but are one short of the moved one.
    PlayInSession(kSessionGoal + static_cast<std::int32_t>(kSnooze) - 1);
    EXPECT_FALSE(Controller().IsCountingDown());
    PlayInSession(kSessionGoal + static_cast<std::int32_t>(kSnooze));
    EXPECT_TRUE(Controller().IsCountingDown());
    RunOutCountdown();
    EXPECT_EQ(Count(N::RateUsShow), 1u);
}

TEST_F(RatingPrompt, APopUpOpenWhenTheCountdownEndsAddsASnoozeToIt) {
    MeetAllGoals();
    // Opened after the countdown began, so this covers the check at its end rather than the one at
    // its start.
    Level().popUps.push_back(PopUpType::Settings);
    RunOutCountdown();
    EXPECT_EQ(Count(N::RateUsShow), 0u);
    ASSERT_TRUE(Controller().IsCountingDown());
    // The wait ended within the last few of the 62 frames, so the new 60 seconds have barely begun
    // and between 59 and 60 remain.
    EXPECT_GT(Controller().SecondsLeft(), kSnooze - 1);
    EXPECT_LE(Controller().SecondsLeft(), kSnooze);
    Level().popUps.clear();
    // 1800 - 90 = 1710 frames, or 57 seconds, stay short of the snooze. The 90 that follow, with
    // the few already run, carry it past the end.
    Frames(static_cast<int>(kSnooze) * kFramesPerSecond - 3 * kFramesPerSecond);
    EXPECT_EQ(Count(N::RateUsShow), 0u);
    Frames(3 * kFramesPerSecond);
    EXPECT_EQ(Count(N::RateUsShow), 1u);
}

TEST_F(RatingPrompt, AGoalLostAgainStopsTheCountdown) {
    MeetAllGoals();
    ASSERT_TRUE(Controller().IsCountingDown());
    // The flag is cleared by hand while the client's weight still satisfies the goal, so it is the
    // stored flag, not a new look at the weight, that stops the countdown.
    Tier(0).isWeightGoalReached = false;
    scene.app->Notify(N::RatingPopUpDataUpdated);
    EXPECT_FALSE(Controller().IsCountingDown());
    RunOutCountdown();
    EXPECT_EQ(Count(N::RateUsShow), 0u);
}

TEST_F(RatingPrompt, ShowingArmsTheNextTierAndClosingRestartsTheCount) {
    MeetAllGoals();
    RunOutCountdown();
    ASSERT_EQ(Level().NumberOfTimeRatingPopUpShown(), 1);
    // Compares addresses: the current tier is the list's own element, picked after one prompt as
    // index 1.
    ASSERT_EQ(Level().GetRatingData(), &Tier(1));
    // The client is still 41 pounds down, yet the second tier starts with its goals unmet; what
    // was announced before the prompt does not carry over.
    EXPECT_FALSE(Tier(1).isWeightGoalReached);
    EXPECT_FALSE(Tier(1).isSecondsGoalReached);
    // The prompt stays open a while, then is closed without rating.
    Tick(30);
    EXPECT_EQ(Level().SecondsSinceLastRatingShown(), 30);
    // The 30 seconds counted while the prompt was open are dropped here, so the wait for the next
    // tier is measured from the close.
    scene.app->Notify(N::RateUsHide);
    EXPECT_EQ(Level().SecondsSinceLastRatingShown(), 0);
    EXPECT_FALSE(IsOpen(PopUpType::RateUsPopUp));
    // The second tier waits for its own seconds, counted from the close.
    Lose(kWeightGoal + 1);
    PlayInSession(kSessionGoal);
    // 3599 of the 3600 seconds: weight and session are met, and one missing second still holds the
    // countdown back.
    Tick(kSecondsGoal - 1);
    EXPECT_FALSE(Tier(1).isSecondsGoalReached);
    EXPECT_FALSE(Controller().IsCountingDown());
    Tick();
    EXPECT_TRUE(Tier(1).isSecondsGoalReached);
    PlayInSession(kSessionGoal + 1);
    EXPECT_TRUE(Controller().IsCountingDown());
    RunOutCountdown();
    EXPECT_EQ(Level().NumberOfTimeRatingPopUpShown(), 2);
    // Every tier used: the clock no longer counts and no prompt comes.
    EXPECT_EQ(Level().GetRatingData(), nullptr);
    scene.app->Notify(N::RateUsHide);
    Tick(5);
    EXPECT_EQ(Level().SecondsSinceLastRatingShown(), 0);
    // With no tier left the same goals must pass without starting anything, and GetRatingData
    // returns null throughout.
    MeetAllGoals();
    EXPECT_FALSE(Controller().IsCountingDown());
    EXPECT_EQ(Count(N::RateUsShow), 2u);
}

TEST_F(RatingPrompt, ClosingOtherPopUpsLeavesTheCountAlone) {
    // Writes the state of an earlier prompt directly, which gives the ticks below a date to count
    // from without playing a whole prompt through.
    Level().SetLastRatingShown(DateTimeUtility::NowText());
    Level().SetNumberOfTimeRatingPopUpShown(1);
    Tick(40);
    ASSERT_EQ(Level().SecondsSinceLastRatingShown(), 40);
    // Closing every pop-up fans out to the prompt's close as well.
    Level().popUps.push_back(PopUpType::Store);
    scene.app->Notify(N::CloseAllPopUp);
    // The close reaches the prompt even though it was not open. Acting on the notification alone
    // would wipe the 40 seconds, so what matters is whether the prompt was open.
    EXPECT_TRUE(Delivered(N::RateUsHide));
    EXPECT_EQ(Level().SecondsSinceLastRatingShown(), 40);
    // With the prompt open, the same fan-out closes it and restarts the count.
    scene.app->Notify(N::RateUsShow);
    ASSERT_TRUE(IsOpen(PopUpType::RateUsPopUp));
    scene.app->Notify(N::CloseAllPopUp);
    EXPECT_EQ(Level().SecondsSinceLastRatingShown(), 0);
}

TEST_F(RatingPrompt, RatingClosesThePromptAndEndsTheCycle) {
    MeetAllGoals();
    RunOutCountdown();
    ASSERT_TRUE(IsOpen(PopUpType::RateUsPopUp));
    scene.app->Notify(N::RateUsClicked);
    EXPECT_TRUE(Level().HasPlayerRated());
    EXPECT_FALSE(IsOpen(PopUpType::RateUsPopUp));
    // One tier is still unused, so the null result comes from the rating and not from running out
    // of tiers.
    EXPECT_EQ(Level().GetRatingData(), nullptr);
}

TEST_F(RatingPrompt, RatingDuringTheCountdownStopsIt) {
    MeetAllGoals();
    ASSERT_TRUE(Controller().IsCountingDown());
    scene.app->Notify(N::RateUsClicked);
    RunOutCountdown();
    EXPECT_FALSE(Controller().IsCountingDown());
    EXPECT_EQ(Count(N::RateUsShow), 0u);
    // A countdown that was stopped uses up no tier.
    EXPECT_EQ(Level().NumberOfTimeRatingPopUpShown(), 0);
}

// Each row sets up a state in which an unrated player's notification could change something, sends
// it, and expects the stored values untouched.
TEST_F(RatingPrompt, OnceRatedNoNotificationChangesTheRatingState) {
    struct Row {
        const char* name;
        Notification sent;
    };
    const Row rows[] = {
        {"GameLoaded", N::GameLoaded},
        {"SecondTick", N::SecondTick},
        {"PlayerWeightChanged", N::PlayerWeightChanged},
        {"SessionSecondsAdded", N::SessionSecondsAdded},
        {"RateUsHide", N::RateUsHide},
        {"RatingPopUpDataUpdated", N::RatingPopUpDataUpdated},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Boot();
        Prepare();
        const std::string shown = "12/22/2026 09:00:00";  // a day before the clock
        Level().SetLastRatingShown(shown);
        // Seven gives wrong handling away: a counted tick would make it 8, a restart 0, and a
        // recount from the date 86400 or more.
        Level().SetSecondsSinceLastRatingShown(7);
        Level().SetHasPlayerRated(true);
        // Weight and session are written without their notifications, so the goals (90 pounds
        // lost, 240 seconds) are ripe but not yet noted when the row's own notification arrives.
        Idle().GetCurrentLevel()->weightOfPlayer = Idle().maxWeight - kWeightGoal - 50;
        Level().secondsInSession = kSessionGoal * 2;
        Level().popUps = {PopUpType::RateUsPopUp};
        // A copy taken just before the notification, as the live list is what might change.
        const std::vector<RatingPopUpData> tiers = Level().ratingPopUpData;
        scene.app->Notify(row.sent);
        RunOutCountdown();
        EXPECT_EQ(Level().LastRatingShown(), shown);
        EXPECT_EQ(Level().SecondsSinceLastRatingShown(), 7);
        EXPECT_EQ(Level().NumberOfTimeRatingPopUpShown(), 0);
        EXPECT_FALSE(Controller().IsCountingDown());
        EXPECT_EQ(Count(N::RateUsShow), 0u);
        ASSERT_EQ(Level().ratingPopUpData.size(), tiers.size());
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            EXPECT_EQ(Tier(i).isWeightGoalReached, tiers[i].isWeightGoalReached);
            EXPECT_EQ(Tier(i).isSecondsGoalReached, tiers[i].isSecondsGoalReached);
            EXPECT_EQ(Tier(i).isSessionSecondsGoalReached, tiers[i].isSessionSecondsGoalReached);
            EXPECT_EQ(Tier(i).sessionSecondsGoal, tiers[i].sessionSecondsGoal);
        }
    }
}

TEST_F(RatingPrompt, ALaunchTakesTheSecondsSinceTheLastPromptFromItsDate) {
    struct Row {
        const char* name;
        std::string lastShown;  // relative to the relaunch: see below
        std::int32_t savedCount;
        std::chrono::milliseconds later;
        std::int32_t count;
        bool logged;
        bool dateRenewed;
    };
    // The prompt was shown at the boot time of the fixture's clock.
    const std::string boot = "12/23/2026 09:00:00";
    // The saved count never matches the expected one in the rows with a date, which proves the
    // date wins: 100 saved becomes 3600 after an hour. A date ahead of the clock or one that
    // cannot be read gives 0, is logged and is replaced by the present time. An empty date means
    // no prompt yet, so it gives 0 without a log line and stays empty.
    const Row rows[] = {
        {"an hour later", boot, 100, std::chrono::hours(1), 3600, false, false},
        {"a week later", boot, 5, std::chrono::hours(24 * 7), 7 * 86400, false, false},
        {"the same second", boot, 9, seconds(0), 0, false, false},
        {"clock moved back", boot, 300, -std::chrono::hours(2), 0, true, true},
        {"unreadable date", "yesterday", 300, std::chrono::hours(1), 0, true, true},
        {"no prompt yet", "", 0, std::chrono::hours(5), 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Boot();
        Level().SetLastRatingShown(row.lastShown);
        Level().SetSecondsSinceLastRatingShown(row.savedCount);
        // Only messages from the relaunch should count, not those of the first boot.
        debugLog.clear();
        Relaunch(row.later);
        EXPECT_EQ(Level().SecondsSinceLastRatingShown(), row.count);
        EXPECT_EQ(LoggedPart("the date of the last rating prompt"), row.logged);
        EXPECT_EQ(Level().LastRatingShown(),
                  row.dateRenewed ? DateTimeUtility::NowText() : row.lastShown);
        // The next row is a new player.
        runtime.reset();
        for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
            std::filesystem::remove_all(entry.path());
        }
    }
}

TEST_F(RatingPrompt, ThreeLaunchesCountEachSecondOnce) {
    // A prompt was shown and closed at the start of the first run.
    Level().SetLastRatingShown(DateTimeUtility::NowText());
    Level().SetNumberOfTimeRatingPopUpShown(1);
    Level().SetSecondsSinceLastRatingShown(0);
    const Platform::LocalTime shownAt = clock->Now();
    // The expected value comes from the clock alone. The cast drops fractions, so part of a second
    // never adds to the count.
    const auto sinceShown = [&] {
        return static_cast<std::int32_t>(
            std::chrono::duration_cast<seconds>(clock->Now() - shownAt).count());
    };
    struct Launch {
        int playedSeconds;
        std::chrono::milliseconds away;
    };
    // The count should read 100 and 1100 around the first relaunch, 1150 and 1650 around the
    // second, 1670 and 88070 around the third. Adding the time since the date to the saved count
    // would instead give 100 + 1100 = 1200 at the first.
    const Launch launches[] = {{100, seconds(1000)}, {50, seconds(500)}, {20, seconds(86400)}};
    for (const Launch& launch : launches) {
        Tick(launch.playedSeconds);
        EXPECT_EQ(Level().SecondsSinceLastRatingShown(), sinceShown());
        Relaunch(launch.away);
        EXPECT_EQ(Level().SecondsSinceLastRatingShown(), sinceShown());
    }
    EXPECT_EQ(Level().SecondsSinceLastRatingShown(), 100 + 1000 + 50 + 500 + 20 + 86400);
}

}  // namespace

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Editable::DataRelated::PopUpType;

// The prompt as the play screen draws it, with its two buttons.
TEST_F(PlayScreenFixture, TheRatingPromptIsDrawnAndClosedByItsButtons) {
    struct Row {
        const char* name;
        const char* pressed;
        bool rated;
    };
    const Row rows[] = {
        {"later", "PopUps/RateUs/Panel/Later", false},
        {"outside the panel", nullptr, false},
        {"rate now", "PopUps/RateUs/Panel/Rate", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        scene.app->Notify(Notification::CloseAllPopUp);  // the new player's client chooser
        Level().SetHasPlayerRated(false);
        Level().SetLastRatingShown("12/23/2026 08:00:00");
        Level().SetSecondsSinceLastRatingShown(50);
        scene.app->Notify(Notification::RateUsShow);
        Seconds(1);  // the panel grows in
        ASSERT_TRUE(Object("PopUps/RateUs")->IsActiveInHierarchy());
        EXPECT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::RateUsPopUp});
        // Read back instead of assuming 50, because seconds may have been counted while the panel
        // grew in.
        const std::int32_t counted = Level().SecondsSinceLastRatingShown();
        ASSERT_GT(counted, 0);
        if (row.pressed != nullptr) {
            ASSERT_TRUE(Press(row.pressed));
        } else {
            // Above the panel, on the backdrop.
            ASSERT_TRUE(Platform::PressAt(*runtime->GetScene(), {540, 150}));
        }
        // Checked before the closing animation runs: the pop-up leaves the list at the press,
        // while its object stays active until the panel has shrunk.
        EXPECT_TRUE(Level().popUps.empty());
        EXPECT_EQ(Level().HasPlayerRated(), row.rated);
        // Closed without rating, the count since the prompt starts again.
        EXPECT_EQ(Level().SecondsSinceLastRatingShown(), row.rated ? counted : 0);
        Seconds(1);  // the panel shrinks away
        EXPECT_FALSE(Object("PopUps/RateUs")->IsActiveSelf());
        EXPECT_EQ(MissingObjects(), 0);
    }
}

}  // namespace
