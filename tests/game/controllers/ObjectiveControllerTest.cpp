// Objectives on the booted main scene: the draw from the seeded random
// source, the free objective of each set, tracking, claims with and without
// the claim video, the one-time missions and the clocks across absences.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "engine/core/NotificationParam.hpp"
#include "game/GameFixture.hpp"
#include "game/controllers/ObjectiveController.hpp"
#include "game/controllers/TimerController.hpp"
#include "game/data/ObjectiveData.hpp"
#include "game/data/RewardEnums.hpp"
#include "idle_engine/DateTimeUtility.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::ControllerRelated::ObjectiveController;
using Brawnex::Scripts::ControllerRelated::TimerController;
using Brawnex::Scripts::Data::MissionType;
using Brawnex::Scripts::Data::ObjectiveData;
using Brawnex::Scripts::Data::ObjectiveMission;
using Brawnex::Scripts::Data::ObjectiveRewardType;
using Brawnex::Scripts::Data::ObjectiveStatus;
using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleCurrency;
using Idle::IdleLevelObjective;
using Reward = ObjectiveRewardType;

// Boots the scene for each test and records the notifications it then delivers, so a test acts by
// sending a notification or calling a controller, then checks the current client's list, the
// level's balances and the recorded deliveries. The observer goes in after Boot, so it sees
// nothing the boot itself sent.
class Objectives : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        Observe();
    }
    // Installs on whichever notification centre the scene holds at that moment, so it has to be
    // called again after a Build, as the clock tests do.
    void Observe() {
        scene.notificationCenter->SetDeliveryObserver(
            [this](Notification n, const NotificationParam* p, int) {
                delivered.push_back(n);
                // The parameter arrives only as a pointer, so the strings are copied out. Each
                // completion with a parameter replaces the names of the one before.
                if (n == Notification::ObjectiveCompleted && p != nullptr) {
                    completedNames.assign(p->stringData.begin(), p->stringData.end());
                }
            });
    }
    // Walks the app's controllers and returns the first that casts to T, so a subclass of T listed
    // earlier would win.
    template <class T>
    T& Controller() {
        for (const auto& controller : scene.app->GetAllControllers()) {
            if (auto* found = dynamic_cast<T*>(controller.Get())) {
                return *found;
            }
        }
        // ADD_FAILURE records the failure but does not leave the function, and a reference must be
        // returned, so the throw ends the test.
        ADD_FAILURE() << "no such controller";
        throw std::logic_error("no such controller");
    }
    // Shares its name with the static helper below: without arguments it finds the controller,
    // with arguments it builds an objective record.
    ObjectiveController& Objective() { return Controller<ObjectiveController>(); }
    TimerController& Timer() { return Controller<TimerController>(); }
    ObjectiveData& Catalogue() { return *scene.app->GetObjectiveData(); }
    Idle::IdleLevel& Current() { return *Idle().GetCurrentLevel(); }
    Idle::IdleLevel& Client(std::size_t i) { return Idle().idleLevels.at(i); }

    // The catalogue's mission of that name.
    const ObjectiveMission& Named(const std::string& name) {
        // Looks missions up by name, so the tests need not know the ids in the catalogue; the
        // first match wins. The reference points into the catalogue's own lists, so callers must
        // not keep it while those lists are replaced.
        for (const auto& set : Catalogue().objectiveSets) {
            for (const auto& mission : set.missions) {
                if (mission.missionName == name) {
                    return mission;
                }
            }
        }
        ADD_FAILURE() << "no mission " << name;
        throw std::logic_error("no mission");
    }
    static IdleLevelObjective Objective(std::int32_t id, Reward reward, std::int32_t amount,
                                        ObjectiveStatus status = ObjectiveStatus::Complete,
                                        bool video = false) {
        IdleLevelObjective objective;
        objective.index = id;
        objective.rewardType = reward;
        objective.status = status;
        objective.rewardAmount = amount;
        objective.isRVReward = video;
        return objective;
    }
    // Sends the two integers a claim carries, position first and mission id second. The id is read
    // from the list at that position, so the pair matches; a position outside the list throws in
    // at() before anything is sent.
    void Claim(std::int32_t position) {
        NotificationParam param(Mode::intData);
        param.intData.Add(position);
        param.intData.Add(Current().objectives.at(static_cast<std::size_t>(position)).index);
        scene.app->Notify(Notification::ObjectiveClaimClicked, &param);
    }
    std::size_t Count(Notification n) const {
        return static_cast<std::size_t>(std::count(delivered.begin(), delivered.end(), n));
    }

    std::vector<std::string> completedNames;
};

TEST_F(Objectives, TheFirstRunDrawsThreeObjectivesForEveryClientWithAFreshClock) {
    const std::int32_t tutorial = Named("Finish your first workout").id;
    for (std::size_t i = 0; i < Idle().idleLevels.size(); ++i) {
        SCOPED_TRACE(i);
        const Idle::IdleLevel& client = Client(i);
        ASSERT_EQ(client.objectives.size(), 3u);
        EXPECT_TRUE(client.isObjectiveTimerSet);
        EXPECT_EQ(client.secondsRemainingForObjectives, Level().objectiveTotalSeconds);
        // While the tutorials run the first objective is the tutorial one, the only free one.
        EXPECT_EQ(client.objectives[0].index, tutorial);
        EXPECT_FALSE(client.objectives[0].isRVReward);
        EXPECT_TRUE(client.objectives[1].isRVReward);
        EXPECT_TRUE(client.objectives[2].isRVReward);
        // Sets drop repeats, so three ids mean three different missions, while two reward types
        // among three objectives mean that neither type is missing.
        std::set<std::int32_t> ids;
        std::set<Reward> rewards;
        for (const auto& objective : client.objectives) {
            EXPECT_NE(Catalogue().GetCorrectObjective(objective.index), nullptr);
            EXPECT_EQ(objective.status, ObjectiveStatus::Incomplete);
            ids.insert(objective.index);
            rewards.insert(objective.rewardType);
        }
        EXPECT_EQ(ids.size(), 3u);
        EXPECT_EQ(rewards.size(), 2u);  // both kinds on offer
    }
}

TEST_F(Objectives, ThreeDiamondDrawsGiveOneOfThemPopularity) {
    // While the tutorials run the first place goes to the tutorial mission, so they are ended here
    // to have all three places filled from the pool.
    Level().SetIsSequentialTutorialsOver(true);
    // Replays the draw on a copy of the game's random source to find draws
    // whose three reward types come out as Diamonds, then checks the real draw.
    // One draw first, so the pool's size is this client's.
    Objective().RefreshObjectivesForClient(Level().CurrentLevel());
    int found = 0;
    for (int attempt = 0; attempt < 400 && found < 3; ++attempt) {
        // The replay has to take numbers in the very order the draw does: the shuffle, the three
        // reward types, then the place to change. A call added, dropped or moved in the draw
        // shifts the later ones, and this replay must follow.
        Platform::Random replay = runtime->GetRandom();
        const auto n = static_cast<std::int32_t>(Objective().finalEligibleMissions.size());
        // Consumes the shuffle's numbers and drops them, since only the source's position matters.
        // A pool of 5 takes four, with upper bounds 5, 4, 3 and 2.
        for (std::int32_t i = 0; i + 1 < n; ++i) {
            replay.Range(0, n - i);
        }
        // The && stops at the first value that is not 1, which leaves the copy short of numbers,
        // but that copy is then dropped. Only three 1s in a row use up all three draws and leave
        // it in step for the next call.
        const bool diamonds =
            replay.Range(0, 2) == 1 && replay.Range(0, 2) == 1 && replay.Range(0, 2) == 1;
        const std::int32_t flipped = diamonds ? replay.Range(0, 3) : -1;
        // Runs on every attempt, wanted or not, because it is what moves the real source on.
        // Skipping it would make the next copy replay the same numbers.
        Objective().RefreshObjectivesForClient(Level().CurrentLevel());
        if (!diamonds) {
            continue;
        }
        ++found;
        ASSERT_EQ(Current().objectives.size(), 3u);
        for (std::int32_t k = 0; k < 3; ++k) {
            EXPECT_EQ(Current().objectives[static_cast<std::size_t>(k)].rewardType,
                      k == flipped ? Reward::Popularity : Reward::Diamonds)
                << "objective " << k;
        }
    }
    EXPECT_EQ(found, 3);
}

TEST_F(Objectives, TheCheapestObjectiveIsFreeUnlessTheSetHoldsTheTutorialOne) {
    // Equal ends leave a single possible amount per type, 40 for Diamonds and 25 for Popularity,
    // so which objective is cheapest is known in advance.
    Level().diamondRewardMinMax = {40, 40};
    Level().popularityRewardMinMax = {25, 25};
    const std::int32_t a = Named("Lose 5 lbs").id;
    const std::int32_t b = Named("Collect 1K stamina").id;
    const std::int32_t c = Named("Get down to 450 lbs").id;
    const std::int32_t tutorial = Named("Finish your first workout").id;
    struct Row {
        const char* what;
        std::vector<IdleLevelObjective> set;
        std::vector<bool> video;
    };
    const auto incomplete = ObjectiveStatus::Incomplete;
    // The objectives start with amount 0 and no video flag, so the amounts and the set flags
    // checked below must come from the notification. In the first row 25 occurs twice and the
    // earlier one is free; in the last, the tutorial mission wins at 40 over two at 25.
    const Row rows[] = {
        {"40, 25, 25: the first 25 is free",
         {Objective(a, Reward::Diamonds, 0, incomplete),
          Objective(b, Reward::Popularity, 0, incomplete),
          Objective(c, Reward::Popularity, 0, incomplete)},
         {true, false, true}},
        {"25, 40, 25",
         {Objective(a, Reward::Popularity, 0, incomplete),
          Objective(b, Reward::Diamonds, 0, incomplete),
          Objective(c, Reward::Popularity, 0, incomplete)},
         {false, true, true}},
        {"the tutorial one at 40 is free, the cheaper ones are not",
         {Objective(a, Reward::Popularity, 0, incomplete),
          Objective(b, Reward::Popularity, 0, incomplete),
          Objective(tutorial, Reward::Diamonds, 0, incomplete)},
         {true, true, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Current().objectives = row.set;
        scene.app->Notify(Notification::PopulateRewardAmounts);
        std::vector<std::int32_t> amounts;
        std::vector<bool> video;
        for (const auto& objective : Current().objectives) {
            amounts.push_back(objective.rewardAmount);
            video.push_back(objective.isRVReward);
        }
        EXPECT_EQ(video, row.video);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(amounts[k], row.set[k].rewardType == Reward::Diamonds ? 40 : 25);
        }
    }
}

TEST_F(Objectives, RewardAmountsStayInsideTheirInclusiveRanges) {
    Level().diamondRewardMinMax = {5, 7};
    Level().popularityRewardMinMax = {10, 11};
    std::set<std::int32_t> diamonds;
    std::set<std::int32_t> popularity;
    for (int i = 0; i < 200; ++i) {
        scene.app->Notify(Notification::PopulateRewardAmounts);
        for (const auto& client : Idle().idleLevels) {
            for (const auto& objective : client.objectives) {
                (objective.rewardType == Reward::Diamonds ? diamonds : popularity)
                    .insert(objective.rewardAmount);
            }
        }
    }
    // Equality of sets checks two things at once: no amount fell outside the range, and both ends
    // and everything between turned up.
    EXPECT_EQ(diamonds, (std::set<std::int32_t>{5, 6, 7}));
    EXPECT_EQ(popularity, (std::set<std::int32_t>{10, 11}));
}

TEST_F(Objectives, AWeightReachObjectiveCompletesAtOrBelowItsTarget) {
    const ObjectiveMission& reach = Named("Get down to 300 lbs");
    ASSERT_EQ(reach.missionType, MissionType::Weight);
    ASSERT_EQ(reach.fValue, 300.0f);
    struct Row {
        float weight;
        float lostSinceDraw;
        ObjectiveStatus status;
    };
    // The first row has lost 200 since the draw yet stays incomplete at 300.5, so the weight
    // itself is compared and the loss is not. A weight of 300 meets the target exactly.
    for (const Row& row :
         {Row{300.5f, 200, ObjectiveStatus::Incomplete}, Row{300, 0, ObjectiveStatus::Complete},
          Row{250, 0, ObjectiveStatus::Complete}}) {
        SCOPED_TRACE(row.weight);
        Current().objectives = {
            Objective(reach.id, Reward::Diamonds, 5, ObjectiveStatus::Incomplete)};
        Current().weightOfPlayer = row.weight;
        Current().weightLostSinceObjectiveRefresh = row.lostSinceDraw;
        completedNames.clear();
        delivered.clear();
        Objective().TrackAndEvaluateObjectives();
        EXPECT_EQ(Current().objectives[0].status, row.status);
        EXPECT_EQ(Count(Notification::ObjectiveCompleted),
                  row.status == ObjectiveStatus::Complete ? 1u : 0u);
        if (row.status == ObjectiveStatus::Complete) {
            EXPECT_EQ(completedNames, std::vector<std::string>{"Get down to 300 lbs"});
        }
        EXPECT_EQ(Count(Notification::ObjectivesUpdated), 1u);
    }
}

TEST_F(Objectives, TrackingSkipsUnknownMissionsAndLeavesCompletedOnesAlone) {
    // 100 is well under the 300 target, so only the Claimed status keeps the second objective from
    // completing again.
    Current().weightOfPlayer = 100;
    const std::int32_t reach = Named("Get down to 300 lbs").id;
    Current().objectives = {Objective(424242, Reward::Diamonds, 5, ObjectiveStatus::Incomplete),
                            Objective(reach, Reward::Diamonds, 5, ObjectiveStatus::Claimed)};
    Objective().TrackAndEvaluateObjectives();
    EXPECT_EQ(Current().objectives[0].status, ObjectiveStatus::Incomplete);
    EXPECT_EQ(Current().objectives[1].status, ObjectiveStatus::Claimed);
    EXPECT_EQ(Count(Notification::ObjectiveCompleted), 0u);
}

TEST_F(Objectives, AFreeClaimPaysAtOnceAndADiamondClaimCountsAsDiamondsFromVideos) {
    struct Row {
        Reward reward;
        bool diamonds;
    };
    for (const Row& row : {Row{Reward::Diamonds, true}, Row{Reward::Popularity, false}}) {
        SCOPED_TRACE(row.diamonds ? "diamonds" : "popularity");
        // Balances are set again for each row. The 25 claimed lifts Diamonds from 10 to 35 in the
        // first row, while in the second Diamonds must stay at 10.
        Level().SetDiamonds(IdleCurrency(10));
        Level().SetDiamondsEarnedFromVideo(IdleCurrency(0));
        Level().SetPopularity(IdleCurrency(0));
        Level().SetPopularityEarned(IdleCurrency(0));
        const std::int32_t completedBefore = Level().ObjectivesCompleted();
        Current().objectives = {Objective(Named("Lose 5 lbs").id, row.reward, 25)};
        delivered.clear();
        Claim(0);
        EXPECT_FALSE(Delivered(Notification::ShowRewardVideo));
        EXPECT_EQ(Current().objectives[0].status, ObjectiveStatus::Claimed);
        EXPECT_EQ(Level().ObjectivesCompleted(), completedBefore + 1);
        EXPECT_TRUE(Delivered(Notification::CloseAllPopUp));
        if (row.diamonds) {
            EXPECT_EQ(Level().Diamonds(), IdleCurrency(35));
            EXPECT_EQ(Level().DiamondsEarnedFromVideo(), IdleCurrency(25));
            EXPECT_EQ(Level().diamondsToBeAdded, IdleCurrency(25));
            EXPECT_TRUE(Delivered(Notification::DiamondsAddedShow));
        } else {
            EXPECT_EQ(Level().Popularity(), IdleCurrency(25));
            EXPECT_EQ(Level().PopularityEarned(), IdleCurrency(25));
            EXPECT_EQ(Level().Diamonds(), IdleCurrency(10));
            EXPECT_EQ(Level().DiamondsEarnedFromVideo(), IdleCurrency(0));
            EXPECT_TRUE(Delivered(Notification::PopularityAddedShow));
        }
    }
    // The 25 diamonds claimed above complete a mission of 20 diamonds from videos.
    Level().SetDiamondsEarnedFromVideo(IdleCurrency(25));
    // The popularity row ran last and left the counter at 0, which is why it is set to 25 again
    // before this. 25 is past the mission's 20, so one evaluation completes it.
    Current().objectives = {Objective(Named("Earn 20 diamonds from videos").id, Reward::Popularity,
                                      10, ObjectiveStatus::Incomplete)};
    Objective().TrackAndEvaluateObjectives();
    EXPECT_EQ(Current().objectives[0].status, ObjectiveStatus::Complete);
}

TEST_F(Objectives, AVideoClaimPaysOnlyWhenTheVideoCompletes) {
    Level().SetDiamonds(IdleCurrency(0));
    Current().objectives = {Objective(Named("Lose 5 lbs").id, Reward::Diamonds, 12,
                                      ObjectiveStatus::Complete, /*video=*/true)};
    Claim(0);
    EXPECT_TRUE(Delivered(Notification::ShowRewardVideo));
    // The press records what the video is for and pays nothing: the objective stays Complete, so
    // it can still be claimed if the video never finishes.
    EXPECT_EQ(Level().rvType, Brawnex::Scripts::Data::RVType::ClaimObjective);
    EXPECT_EQ(Level().rvPlacementType, Brawnex::Scripts::Data::RewardPlacementType::ClaimObjective);
    EXPECT_EQ(Current().objectives[0].status, ObjectiveStatus::Complete);
    EXPECT_EQ(Level().Diamonds(), IdleCurrency(0));
    // The video protocol's completion for this purpose.
    scene.app->Notify(Notification::ObjectiveClaimed);
    EXPECT_EQ(Current().objectives[0].status, ObjectiveStatus::Claimed);
    EXPECT_EQ(Level().Diamonds(), IdleCurrency(12));
}

TEST_F(Objectives, OnlyACompleteObjectiveIsPaidSoADoubleClaimPaysOnce) {
    struct Row {
        const char* what;
        ObjectiveStatus status;
        bool video;
        int presses;
        int videoRewards;  // completions of the claim video sent after the presses
        int paid;          // claims paid and counted
    };
    // Presses and video rewards vary separately because payment can be reached from either. In the
    // third row two presses show two videos and both are rewarded, yet only the first reward finds
    // the objective Complete, so 7 diamonds are paid and not 14.
    const Row rows[] = {
        {"a free one pressed twice", ObjectiveStatus::Complete, false, 2, 0, 1},
        {"a video one rewarded twice", ObjectiveStatus::Complete, true, 1, 2, 1},
        {"a video one pressed twice, each rewarded", ObjectiveStatus::Complete, true, 2, 2, 1},
        {"one not yet complete", ObjectiveStatus::Incomplete, false, 1, 0, 0},
        {"one not yet complete, its video reward arriving", ObjectiveStatus::Incomplete, true, 1, 1,
         0},
        {"one already claimed", ObjectiveStatus::Claimed, false, 1, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Level().SetDiamonds(IdleCurrency(0));
        Level().objectiveClaimIndex = 0;
        const std::int32_t id = Named("Lose 5 lbs").id;
        const std::int32_t completedBefore = Level().ObjectivesCompleted();
        Current().objectives = {Objective(id, Reward::Diamonds, 7, row.status, row.video)};
        delivered.clear();
        for (int i = 0; i < row.presses; ++i) {
            Claim(0);
        }
        // The claim of an objective that is not complete shows no video; each
        // press on a complete one may (the payment is what is guarded).
        EXPECT_EQ(Count(Notification::ShowRewardVideo),
                  row.video && row.status == ObjectiveStatus::Complete
                      ? static_cast<std::size_t>(row.presses)
                      : 0u);
        // The field is given the mission id and not the list position. Setting it by hand lets a
        // reward name the Incomplete objective even if its press stored nothing.
        Level().objectiveClaimIndex = id;  // as a stale video reward would find it
        for (int i = 0; i < row.videoRewards; ++i) {
            scene.app->Notify(Notification::ObjectiveClaimed);
        }
        EXPECT_EQ(Level().Diamonds(), IdleCurrency(7 * row.paid));
        EXPECT_EQ(Level().ObjectivesCompleted(), completedBefore + row.paid);
    }
}

TEST_F(Objectives, AClaimThatDoesNotMatchTheListIsIgnored) {
    Level().SetDiamonds(IdleCurrency(0));
    const std::int32_t id = Named("Lose 5 lbs").id;
    Current().objectives = {Objective(id, Reward::Diamonds, 7)};
    const std::int32_t completedBefore = Level().ObjectivesCompleted();
    // Three mismatches: a position past the one-entry list, a negative one, and a valid position
    // whose id differs. They are built by hand because Claim reads the id from the list and would
    // throw for the first two.
    for (const auto& [position, claimed] :
         {std::pair{1, id}, std::pair{-1, id}, std::pair{0, id + 1}}) {
        NotificationParam param(Mode::intData);
        param.intData.Add(position);
        param.intData.Add(claimed);
        scene.app->Notify(Notification::ObjectiveClaimClicked, &param);
    }
    // Too few integers, then no parameter at all: the handler has to check for both before it
    // reads the id.
    NotificationParam positionOnly(Mode::intData);
    positionOnly.intData.Add(0);
    scene.app->Notify(Notification::ObjectiveClaimClicked, &positionOnly);
    scene.app->Notify(Notification::ObjectiveClaimClicked);
    EXPECT_EQ(Level().Diamonds(), IdleCurrency(0));
    EXPECT_EQ(Level().ObjectivesCompleted(), completedBefore);
    EXPECT_EQ(Current().objectives[0].status, ObjectiveStatus::Complete);
}

TEST_F(Objectives, AOneTimeMissionClaimedOnceIsNeverDrawnAgainForThatClientOnly) {
    Level().SetIsSequentialTutorialsOver(true);
    const std::int32_t once = Named("Unlock cross training").id;
    const std::int32_t current = Level().CurrentLevel();
    const std::int32_t other = current == 0 ? 1 : 0;
    // Asks by drawing: the refresh fills finalEligibleMissions for the client named, and it also
    // replaces that client's objectives. A hand-made list therefore has to be assigned after this
    // call and not before it.
    const auto eligible = [&](std::int32_t client) {
        Objective().RefreshObjectivesForClient(client);
        const auto& ids = Objective().finalEligibleMissions;
        return std::find(ids.begin(), ids.end(), once) != ids.end();
    };
    ASSERT_TRUE(eligible(current));
    Current().objectives = {Objective(once, Reward::Popularity, 3)};
    Claim(0);
    // The claim is remembered on the client itself, so the other client's pool still offers the
    // mission below.
    EXPECT_EQ(Current().indicesOfOneTimeCompletedObjectives, std::vector<std::int32_t>{once});
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_FALSE(eligible(current));
        for (const auto& objective : Current().objectives) {
            EXPECT_NE(objective.index, once);
        }
    }
    EXPECT_TRUE(eligible(other));
    EXPECT_TRUE(
        Client(static_cast<std::size_t>(other)).indicesOfOneTimeCompletedObjectives.empty());
}

TEST_F(Objectives, APoolUnderThreeMissionsDrawsWhatItHas) {
    Level().SetIsSequentialTutorialsOver(true);
    auto& sets = Catalogue().objectiveSets;
    // The name sets refers to the live catalogue, so the edits below reach the controller. This is
    // a copy by value, used to put the shipped missions back at the end.
    const auto shipped = sets;
    struct Row {
        std::size_t missions;
        bool tutorialsRun;
        std::size_t drawn;
    };
    for (const Row& row : {Row{0, false, 0}, Row{1, false, 1}, Row{2, false, 2}, Row{2, true, 2}}) {
        SCOPED_TRACE(std::to_string(row.missions) + (row.tutorialsRun ? " in the tutorials" : ""));
        sets = {{Idle::IdleUnitType::Treadmill, {}}};
        for (std::size_t i = 0; i < row.missions; ++i) {
            ObjectiveMission mission;
            mission.missionName = "Mission " + std::to_string(i);
            mission.missionType = MissionType::Speed;
            sets[0].missions.push_back(mission);
        }
        ASSERT_TRUE(Catalogue().Validate().ok());
        Level().SetIsSequentialTutorialsOver(!row.tutorialsRun);
        // An objective is placed in the list first, so the row with no missions shows that the old
        // list is emptied even when nothing replaces it.
        Current().objectives = {Objective(1, Reward::Diamonds, 1)};
        Current().weightLostSinceObjectiveRefresh = 4;
        Objective().RefreshObjectivesForClient(Level().CurrentLevel());
        ASSERT_EQ(Current().objectives.size(), row.drawn);
        // Nothing found: nothing drawn, the progress since the last draw kept.
        EXPECT_EQ(Current().weightLostSinceObjectiveRefresh, row.missions == 0 ? 4.0f : 0.0f);
        std::set<std::int32_t> ids;
        for (std::size_t k = 0; k < row.drawn; ++k) {
            ids.insert(Current().objectives[k].index);
        }
        EXPECT_EQ(ids.size(), row.drawn);
        if (row.tutorialsRun) {
            // No tutorial mission in this catalogue: the first names none.
            EXPECT_EQ(Current().objectives[0].index, 0);
        }
        if (row.drawn == 2) {
            EXPECT_NE(Current().objectives[0].rewardType, Current().objectives[1].rewardType);
        }
        EXPECT_TRUE(Delivered(Notification::ObjectivesRefreshed));
    }
    sets = shipped;
}

TEST_F(Objectives, AModeChangeDrawsWithAFreshClockAndTheRefreshVideoKeepsTheClock) {
    // 77 only has to differ from the full time, so that a clock left alone and one reset can be
    // told apart.
    Current().secondsRemainingForObjectives = 77;
    scene.app->Notify(Notification::RefreshObjectives);
    EXPECT_EQ(Current().secondsRemainingForObjectives, 77);
    EXPECT_EQ(Current().objectives.size(), 3u);
    scene.app->Notify(Notification::ModeChanged);
    EXPECT_EQ(Current().secondsRemainingForObjectives, Level().objectiveTotalSeconds);
    EXPECT_TRUE(Delivered(Notification::ObjectiveClockUpdated));
}

TEST_F(Objectives, TheCountdownDrawsAtZeroOrBelow) {
    struct Row {
        std::int32_t remaining;
        bool draws;
    };
    // The second is taken off before the test for zero: 2 becomes 1 and stays, 1 becomes 0 and
    // draws. A clock already below zero draws too, so the comparison cannot be for exactly 0.
    for (const Row& row : {Row{2, false}, Row{1, true}, Row{0, true}, Row{-40, true}}) {
        SCOPED_TRACE(row.remaining);
        // The other clocks are kept far from zero so the one SetObjectives counted can only come
        // from the current client.
        for (auto& client : Idle().idleLevels) {
            client.secondsRemainingForObjectives = 500;
        }
        Current().secondsRemainingForObjectives = row.remaining;
        delivered.clear();
        Timer().HandleSecondPassedOnAllObjectives();
        EXPECT_EQ(Current().secondsRemainingForObjectives,
                  row.draws ? Level().objectiveTotalSeconds : row.remaining - 1);
        EXPECT_EQ(Count(Notification::SetObjectives), row.draws ? 1u : 0u);
        EXPECT_EQ(Current().lastObjectiveTime, Idle::DateTimeUtility::NowText());
        for (const auto& client : Idle().idleLevels) {
            if (&client != &Current()) {
                EXPECT_EQ(client.secondsRemainingForObjectives, 499);
            }
        }
    }
}

// The clocks across a real trip away: saved in the background, the game built
// again on the same folder with the clock moved on.
class ObjectiveClocks : public Objectives {
protected:
    // Leaves with `remaining` seconds on the current client's clock and
    // `stamp` as its last step, then starts again `away` later.
    void Relaunch(std::int32_t remaining, const std::string& stamp, std::chrono::seconds away) {
        Current().secondsRemainingForObjectives = remaining;
        Current().lastObjectiveTime = stamp;
        // Stamping the others now makes them lose exactly `away`. The loop covers the current
        // client too and overwrites its stamp, which is why that is written again straight after.
        for (std::size_t i = 0; i < Idle().idleLevels.size(); ++i) {
            Client(i).lastObjectiveTime = Idle::DateTimeUtility::NowText();
        }
        Current().lastObjectiveTime = stamp;
        // Marks the data as changed before the pause, so that the trip to the background saves it.
        // The rebuilt game can only know the clocks from that save.
        Level().DataChanged();
        runtime->SetApplicationPaused(true);
        const auto offset = clock->Now() - Platform::FromCivil({2026, 12, 23, 9}).value();
        Build();
        // Adds the time already run to the absence: 20 s into the test and 15 s away puts the new
        // clock 35 s past the start. Without the offset the stamps saved earlier would lie ahead
        // of it.
        clock->Advance(std::chrono::duration_cast<std::chrono::milliseconds>(offset) + away);
        Observe();
        // Enough frames for the loaded clocks to be brought up to date, but short of a full
        // second, so no countdown step disturbs the values.
        Frames(5);
    }
};

TEST_F(ObjectiveClocks, TenSecondsLeftAndAnAbsence) {
    struct Row {
        const char* what;
        std::chrono::seconds away;
        bool stampInFuture;
        bool unreadable;
        bool draws;
        std::int32_t remaining;
    };
    // With 10 s left, 15 s away gives -5 and a new set on a full clock, and 5 s away leaves 5. An
    // absence that cannot be measured counts as 0 s and leaves 10. The 0 in the drawing row is not
    // used.
    const Row rows[] = {
        {"15 s away: ran out, a new set at once", std::chrono::seconds(15), false, false, true, 0},
        {"5 s away: 5 s left", std::chrono::seconds(5), false, false, false, 5},
        {"clock moved back", std::chrono::seconds(-30), false, false, false, 10},
        {"stamp ahead of the clock", std::chrono::seconds(0), true, false, false, 10},
        {"stamp not a date", std::chrono::seconds(5), false, true, false, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Keeps the index rather than a reference, as the rebuild replaces the clients.
        const std::int32_t client = Level().CurrentLevel();
        std::string stamp = Idle::DateTimeUtility::NowText();
        if (row.stampInFuture) {
            stamp = Idle::DateTimeUtility::ToDateText(
                std::chrono::floor<std::chrono::seconds>(clock->Now()) + std::chrono::hours(1));
        }
        if (row.unreadable) {
            stamp = "yesterday-ish";
        }
        const auto othersBefore = Client(client == 0 ? 1 : 0).secondsRemainingForObjectives;
        debugLog.clear();
        Relaunch(10, stamp, row.away);
        const Idle::IdleLevel& after = Client(static_cast<std::size_t>(client));
        EXPECT_EQ(after.secondsRemainingForObjectives,
                  row.draws ? Level().objectiveTotalSeconds : row.remaining);
        EXPECT_EQ(Count(Notification::SetObjectives), row.draws ? 1u : 0u);
        EXPECT_EQ(after.objectives.size(), 3u);
        // The other clients lose the same absence, or none.
        const auto counted = std::max<std::int32_t>(0, static_cast<std::int32_t>(row.away.count()));
        // In the row with the unreadable stamp only the current client counts no time: the others
        // have good stamps and still lose 5 s.
        EXPECT_EQ(Client(client == 0 ? 1 : 0).secondsRemainingForObjectives,
                  othersBefore - counted);
        if (row.away.count() < 0 || row.stampInFuture || row.unreadable) {
            EXPECT_TRUE(std::any_of(debugLog.begin(), debugLog.end(), [](const std::string& m) {
                return m.find("counting no time away") != std::string::npos;
            }));
        }
    }
}

TEST_F(ObjectiveClocks, AnAbsenceIsTakenOffOnceWhenTheGameLeavesBeforeItsNextSecond) {
    Relaunch(10, Idle::DateTimeUtility::NowText(), std::chrono::seconds(5));
    ASSERT_EQ(Current().secondsRemainingForObjectives, 5);
    // Straight back to the background, before a second has passed.
    Level().DataChanged();
    runtime->SetApplicationPaused(true);
    // The first return left 5 of the 10 s. Taking the same absence off a second time would leave
    // 0, which draws a new set and restores the full clock.
    Build();
    Observe();
    Frames(5);
    EXPECT_EQ(Current().secondsRemainingForObjectives, 5);
    EXPECT_EQ(Count(Notification::SetObjectives), 0u);
}

}  // namespace
