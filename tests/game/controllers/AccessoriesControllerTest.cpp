// Accessories on the booted main scene: milestones crossing their thresholds,
// claims by diamonds and by videos, equipment changes and the save list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/NotificationParam.hpp"
#include "game/GameFixture.hpp"
#include "game/controllers/AccessoriesController.hpp"
#include "game/data/AccessoriesData.hpp"
#include "game/data/AccessoriesViewData.hpp"
#include "game/data/IdleCardioBodyScoreData.hpp"
#include "game/data/MusicData.hpp"
#include "idle_engine/IdleHolderData.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::ControllerRelated::AccessoriesController;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
namespace Data = Brawnex::Scripts::Data;
namespace Idle = Dovrak::IdleGameEngine;
using Data::AccessoriesPaymentType;
using Data::AccessoriesTracker;
using Data::AccessoriesType;
using Data::AccessoryMode;
using Idle::IdleCurrency;
using Idle::IdleUnitType;
using N = Notification;

// An accessory's state lives twice: in the catalogue item (status, price) and in the current
// client's save entry (status, remaining price). The helpers reach both, so a test can set them
// together and check that the controller changes them together. They are public because the
// functions in the tables below work through a reference from outside the class.
class Accessories : public GameFixture {
public:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
    }

    // For the rows of the tables below.
    Brawnex::Scripts::SetupRelated::MainScene& Scene() { return scene; }
    Dovrak::Engine::Editable::LevelCommonData& LevelData() { return Level(); }
    Idle::IdleCommonData& IdleData() { return Idle(); }

    Data::AccessoriesData& Catalogue() { return *scene.app->GetAccessoriesData(); }
    // The type must be in the catalogue: a missing one is reported by the expectation, but the
    // reference is still taken. Edits through it change the live item.
    Data::Accessory& Item(AccessoriesType type) {
        Data::Accessory* a = Catalogue().GetCorrectAccessory(type);
        EXPECT_NE(a, nullptr);
        return *a;
    }
    Idle::IdleLevel& Client() { return *Idle().GetCurrentLevel(); }
    // Searches the current client's list, so the result follows a change of client. Null means
    // that this client does not list the accessory, which is a valid state that some tests depend
    // on.
    Idle::AccessorySaveData* Entry(AccessoriesType type) {
        for (auto& e : Client().accessoriesData) {
            if (e.type == type) {
                return &e;
            }
        }
        return nullptr;
    }
    // Puts an accessory in a state on both sides, as a save would have it.
    void Put(AccessoriesType type, AccessoryMode status, std::int32_t price) {
        // The catalogue side is written in every case, the save side when the client has an entry.
        // For an unlisted type the two sides therefore differ.
        Item(type).status = status;
        Item(type).price = price;
        if (Idle::AccessorySaveData* e = Entry(type)) {
            e->status = status;
            e->remainingPrice = price;
        }
    }
    // The type travels as the first integer of the parameter, where the controller reads it.
    void Send(Notification n, AccessoriesType type) {
        NotificationParam param(0);
        param.intData.Add(static_cast<std::int32_t>(type));
        scene.app->Notify(n, &param);
    }
    // Delivers one second at once without running frames, so nothing else in the scene moves on.
    void Tick() { scene.app->Notify(N::SecondTick); }
    Idle::IdleInfo& Info(IdleUnitType type) { return *Idle().GetInfoForLevel(type); }
    // Passing an earlier delivered.size() as from counts just what was sent since then; it must
    // not exceed the present size.
    std::size_t Count(Notification n, std::size_t from = 0) const {
        return static_cast<std::size_t>(
            std::count(delivered.begin() + static_cast<std::ptrdiff_t>(from), delivered.end(), n));
    }
    // Runs the accessory's milestone as authored with the given tracker and threshold.
    AccessoriesController::Progress Evaluate(AccessoriesTracker tracker, float threshold) {
        // The Headband serves as a blank: its tracker is replaced, and its threshold too unless
        // the row gives NaN. EvaluateTracker is called directly, so no status changes and no
        // notification is needed.
        Data::Accessory& a = Item(AccessoriesType::Headband);
        a.tracker = tracker;
        // NaN compares unequal even to itself, so isnan is the test that works here.
        if (!std::isnan(threshold)) {  // NaN: the row set the threshold itself
            a.fValue = threshold;
        }
        return AccessoriesController::EvaluateTracker(a);
    }
    // The save comes first because Boot starts a new scene from what was stored; changes made
    // after the last save would be lost.
    void Relaunch() {
        scene.app->Notify(N::SaveGame);
        Boot();
    }
};

TEST_F(Accessories, ANewGameListsTheCatalogueAtItsPricesWithPictures) {
    // Without this an empty list would pass the loop below unchecked.
    ASSERT_FALSE(Client().accessoriesData.empty());
    for (const auto& entry : Client().accessoriesData) {
        const Data::Accessory* a = Catalogue().GetCorrectAccessory(entry.type);
        ASSERT_NE(a, nullptr) << static_cast<int>(entry.type);
        EXPECT_EQ(entry.remainingPrice, a->price) << a->name;
        EXPECT_NE(scene.app->GetAccessoriesViewData()->GetCorrectAccessory(entry.type), nullptr)
            << a->name;
    }
    // Indexes count from 0, so -1 is free to mean not found. The next line looks up the type of
    // the third item and must get its own index back.
    EXPECT_EQ(Catalogue().GetAccessoryIndex(AccessoriesType::None), -1);
    EXPECT_EQ(Catalogue().GetAccessoryIndex(Catalogue().accessories[2].type), 2);
}

// Each tracker below its threshold (not met, with its progress) and at it.
struct TrackerRow {
    const char* name;
    AccessoriesTracker tracker;
    // NAN stands for a threshold that is known only once the scene is booted and that set writes
    // itself.
    float threshold;
    // Sets the client below (false) or at (true) the threshold; returns the
    // progress expected below it.
    std::function<float(Accessories&, bool)> set;
};

// Each row runs on its own booted scene, so values left by one tracker cannot help another over
// its threshold.
class TrackerRules : public Accessories, public ::testing::WithParamInterface<TrackerRow> {};

TEST_P(TrackerRules, CrossTheirThreshold) {
    const TrackerRow& row = GetParam();
    // Must run before Evaluate: it puts the client in place and, for the stepper, also writes the
    // threshold that Evaluate then leaves alone.
    const float expected = row.set(*this, false);
    const auto below = Evaluate(row.tracker, row.threshold);
    EXPECT_FALSE(below.met);
    // The progress is a float quotient, so it is compared with a small tolerance.
    EXPECT_NEAR(below.percentage, expected, 1e-5);
    // The expected progress is of no use at the threshold, so the return value is dropped.
    // Reaching the threshold exactly must be enough.
    row.set(*this, true);
    EXPECT_TRUE(Evaluate(row.tracker, row.threshold).met);
}

// For values that should rise, progress is value / threshold, as in 50 / 200 = 0.25. Body fat and
// body weight should fall, so their progress is the distance covered from a top value towards the
// threshold.
const TrackerRow kTrackerRows[] = {
    {"TreadmillRun", AccessoriesTracker::TreadmillRun, 200,
     [](Accessories& t, bool at) {
         t.Info(IdleUnitType::Treadmill).currentLifeTimeValue = IdleCurrency(at ? 200 : 50);
         return 0.25f;
     }},
    {"SpeedOnStepper", AccessoriesTracker::SpeedOnStepper, NAN,
     [](Accessories& t, bool at) {
         // The threshold is the speed of upgrade row 4, taken from the game's own table, so the
         // test holds when the speeds are tuned. At index 0 the progress is the ratio of the two
         // speeds.
         const auto& rows = t.Scene().app->GetIdleHolderData()->crossTrainingData.idleInfoDataList;
         t.Item(AccessoriesType::Headband).fValue = rows.at(4).speed;
         t.Info(IdleUnitType::CrossTraining).currentIndex = at ? 4 : 0;
         return rows.at(0).speed / rows.at(4).speed;
     }},
    {"BodyFatPercentage", AccessoriesTracker::BodyFatPercentage, 20,
     [](Accessories& t, bool at) {
         // The male figures are the ones set because the client booted here is scored by them.
         t.Scene().app->GetBodyScoreData()->maleBodyFat.currentValue = at ? 20 : 35;
         return 0.5f;  // (50 - 35) / (50 - 20)
     }},
    {"BodyScoreLevel", AccessoriesTracker::BodyScoreLevel, 40,
     [](Accessories& t, bool at) {
         t.Scene().app->GetBodyScoreData()->maleBodyScoreData.currentValue = at ? 40 : 10;
         return 0.25f;
     }},
    {"ObjectiveCount", AccessoriesTracker::ObjectiveCount, 4,
     [](Accessories& t, bool at) {
         t.LevelData().SetObjectivesCompleted(at ? 4 : 1);
         return 0.25f;
     }},
    {"BodyWeight", AccessoriesTracker::BodyWeight, 400,
     [](Accessories& t, bool at) {
         // Measured down from the top of the scale: (500 - 450) / (500 - 400) = 0.5.
         t.IdleData().maxWeight = 500;
         t.Client().weightOfPlayer = at ? 400 : 450;
         return 0.5f;
     }},
    {"Music", AccessoriesTracker::Music, 0,
     [](Accessories& t, bool at) {
         // This milestone asks for every track, so its threshold of 0 plays no part. With the
         // first track alone acquired the progress is one part in the number of tracks.
         auto& tracks = t.Scene().app->GetMusicData()->musicData;
         for (std::size_t i = 0; i < tracks.size(); ++i) {
             tracks[i].isAcquired = at || i == 0;
         }
         return 1.0f / static_cast<float>(tracks.size());
     }},
    {"ArmsMusclePercentage", AccessoriesTracker::ArmsMusclePercentage, 50,
     [](Accessories& t, bool at) {
         // The threshold is a percentage of the maximum: 2.5 of 10 is 25 %, half of the 50 % asked
         // for, and 5 of 10 reaches it.
         t.IdleData().maxMuscleIndividualWeight = 10;
         t.Client().armsMuscle = at ? 5 : 2.5f;
         return 0.5f;
     }},
    {"TotalMuscleMass", AccessoriesTracker::TotalMuscleMass, 10,
     [](Accessories& t, bool at) {
         t.Client().muscleOfPlayer = at ? 10 : 5;
         return 0.5f;
     }},
    {"TimeTravel", AccessoriesTracker::TimeTravel, 4,
     [](Accessories& t, bool at) {
         // A plain count against its threshold: 1 / 4 = 0.25.
         t.Client().numberOfTimeTravels = at ? 4 : 1;
         return 0.25f;
     }},
    {"UnlockAllMuscleTraining", AccessoriesTracker::UnlockAllMuscleTraining, 0,
     [](Accessories& t, bool at) {
         int all = 0;
         for (auto& info : t.Client().idleInfos) {
             if (info.mode == Idle::IdleLevelType::MuscleBuilding) {
                 // Below the goal just the first muscle exercise found is unlocked, since all is
                 // still 0 for it. Exercises of the other mode are left alone and not counted.
                 info.isUnlocked = at || all == 0;
                 ++all;
             }
         }
         // With a single exercise the state meant to be below the goal would already meet it.
         EXPECT_GT(all, 1);
         return 1.0f / static_cast<float>(all);
     }},
    {"CompletePercentageOfBodyParts", AccessoriesTracker::CompletePercentageOfBodyParts, 50,
     [](Accessories& t, bool at) {
         t.IdleData().maxMuscleWeight = 60;
         t.Client().muscleOfPlayer = at ? 30 : 15;
         return 0.5f;  // 25 % of 50 %
     }},
};

// The name of a row becomes part of the test's name, so it must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Twelve, TrackerRules, ::testing::ValuesIn(kTrackerRows),
                         [](const auto& p) { return std::string(p.param.name); });

// Without a tracker there is nothing to measure, so the stored 0.3 comes back unchanged instead of
// being reset to 0.
TEST_F(Accessories, NoTrackerIsNeverMetAndKeepsItsProgress) {
    Item(AccessoriesType::Headband).currentPercentage = 0.3f;
    const auto progress = Evaluate(AccessoriesTracker::None, 0);
    EXPECT_FALSE(progress.met);
    EXPECT_FLOAT_EQ(progress.percentage, 0.3f);
}

// A quotient that divides by zero or is not a finite number is no progress.
struct QuotientRow {
    const char* name;
    AccessoriesTracker tracker;
    float threshold;
    // Sets up the client only; no progress is returned because every row expects 0.
    std::function<void(Accessories&)> set;
};

class ZeroQuotients : public Accessories, public ::testing::WithParamInterface<QuotientRow> {};

// Only the percentage is checked. Whether such a milestone counts as met is left open here.
TEST_P(ZeroQuotients, CountAsNoProgress) {
    const QuotientRow& row = GetParam();
    row.set(*this);
    const auto progress = Evaluate(row.tracker, row.threshold);
    EXPECT_EQ(progress.percentage, 0.0f);
}

// The first two rows divide a negative distance by zero: (50 - 60) / (50 - 50) and (500 - 520) /
// (500 - 500). Others give 5 / 0, 3 / 0 and 0 / 0, and the infinite scale gives infinity over
// infinity, which is not a number. Left alone, such values would reach the progress display.
const QuotientRow kQuotientRows[] = {
    {"BodyFatAtFifty", AccessoriesTracker::BodyFatPercentage, 50,
     [](Accessories& t) { t.Scene().app->GetBodyScoreData()->maleBodyFat.currentValue = 60; }},
    {"WeightAtTheScaleTop", AccessoriesTracker::BodyWeight, 500,
     [](Accessories& t) {
         t.IdleData().maxWeight = 500;
         t.Client().weightOfPlayer = 520;
     }},
    {"ZeroTreadmillThreshold", AccessoriesTracker::TreadmillRun, 0,
     [](Accessories& t) {
         t.Info(IdleUnitType::Treadmill).currentLifeTimeValue = IdleCurrency(5);
     }},
    {"TreadmillBeyondAFloat", AccessoriesTracker::TreadmillRun, 1e-30f,
     [](Accessories& t) {
         // The exponent of 100000 is far beyond a double as well as a float, so a plain conversion
         // of this amount is infinite.
         t.Info(IdleUnitType::Treadmill).currentLifeTimeValue = IdleCurrency(0.5, 100000);
     }},
    {"NoArmsMaximum", AccessoriesTracker::ArmsMusclePercentage, 25,
     [](Accessories& t) {
         t.IdleData().maxMuscleIndividualWeight = 0;
         t.Client().armsMuscle = 3;
     }},
    {"ZeroObjectiveThreshold", AccessoriesTracker::ObjectiveCount, 0,
     [](Accessories& t) { t.LevelData().SetObjectivesCompleted(0); }},
    {"InfiniteWeight", AccessoriesTracker::BodyWeight, 100,
     [](Accessories& t) {
         // Infinity less 200 over infinity less 100 is not a number, although no divisor is zero.
         t.IdleData().maxWeight = INFINITY;
         t.Client().weightOfPlayer = 200;
     }},
};

INSTANTIATE_TEST_SUITE_P(Quotients, ZeroQuotients, ::testing::ValuesIn(kQuotientRows),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Accessories, AFreeAccessoryWhoseMilestoneIsMetIsOwnedAtTheNextSecond) {
    Data::Accessory& shoes = Item(AccessoriesType::StarterShoes);
    // The price decides the outcome: a free item goes straight to owned, a priced one waits as
    // Unclaimed in the next test.
    ASSERT_EQ(shoes.price, 0);
    shoes.tracker = AccessoriesTracker::TreadmillRun;
    shoes.fValue = 10;
    // Both sides start Locked, so the change seen later can come from the tick alone.
    Put(AccessoriesType::StarterShoes, AccessoryMode::Locked, 0);
    Info(IdleUnitType::Treadmill).currentLifeTimeValue = IdleCurrency(4);
    Tick();
    EXPECT_EQ(shoes.status, AccessoryMode::Locked);
    // 4 of 10. A tick stores the progress even when the milestone is not met.
    EXPECT_NEAR(shoes.currentPercentage, 0.4f, 1e-6);
    EXPECT_TRUE(shoes.hasCurrentPercentageIC);

    Info(IdleUnitType::Treadmill).currentLifeTimeValue = IdleCurrency(10);
    // Taken between the two ticks, so the single status update counted below belongs to the one
    // that unlocks.
    const std::size_t from = delivered.size();
    Tick();
    EXPECT_EQ(shoes.status, AccessoryMode::NotEquipped);
    EXPECT_EQ(shoes.currentPercentage, 1.0f);
    // The save entry has to follow the catalogue, or the accessory would be locked again after a
    // restart.
    EXPECT_EQ(Entry(AccessoriesType::StarterShoes)->status, AccessoryMode::NotEquipped);
    EXPECT_EQ(Count(N::AccessoriesStatusUpdated, from), 1u);
}

TEST_F(Accessories, APricedAccessoryWaitsToBeClaimed) {
    Item(AccessoriesType::Headband).tracker = AccessoriesTracker::TimeTravel;
    Item(AccessoriesType::Headband).fValue = 2;
    Put(AccessoriesType::Headband, AccessoryMode::Locked, 20);
    Client().numberOfTimeTravels = 7;  // far beyond: progress still ends at 1
    Tick();
    // The price of 20 keeps it from being owned at once, and 7 / 2 = 3.5 is capped to a progress
    // of 1.
    EXPECT_EQ(Item(AccessoriesType::Headband).status, AccessoryMode::Unclaimed);
    EXPECT_EQ(Item(AccessoriesType::Headband).currentPercentage, 1.0f);
    EXPECT_EQ(Entry(AccessoriesType::Headband)->status, AccessoryMode::Unclaimed);
}

TEST_F(Accessories, AThresholdMetBeforePlayUnlocksAtTheFirstTickAfterPlayStarts) {
    Item(AccessoriesType::Headband).tracker = AccessoriesTracker::TreadmillRun;
    Put(AccessoriesType::Headband, AccessoryMode::Locked, 20);
    // Three times the item's own threshold, so the milestone is clearly met whatever value the
    // catalogue holds.
    Info(IdleUnitType::Treadmill).currentLifeTimeValue =
        IdleCurrency(Item(AccessoriesType::Headband).fValue) * 3;
    Relaunch();  // five frames: play has started, no second has passed
    // The milestone is already met here, but it is judged on the second tick, which has not come
    // yet.
    EXPECT_EQ(Item(AccessoriesType::Headband).status, AccessoryMode::Locked);
    // Thirty frames make up the one second needed for the first tick.
    Frames(30);
    EXPECT_EQ(Item(AccessoriesType::Headband).status, AccessoryMode::Unclaimed);
}

TEST_F(Accessories, NothingIsTrackedBeforeTheSaveListIsMappedIn) {
    Item(AccessoriesType::Headband).tracker = AccessoriesTracker::TimeTravel;
    Item(AccessoriesType::Headband).fValue = 1;
    // Locked on both sides, so mapping the list in again below keeps it Locked until a tick judges
    // it.
    Put(AccessoriesType::Headband, AccessoryMode::Locked, 20);
    Client().numberOfTimeTravels = 3;
    // The map-in answers itself; a list that was never mapped in stays untracked.
    bool found = false;
    // The controller is found by its type among all of them, and clearing its flag puts it back in
    // the state before the map-in.
    for (const auto& c : scene.app->GetAllControllers()) {
        if (auto* accessories = dynamic_cast<AccessoriesController*>(c.Get())) {
            accessories->isSetUp = false;
            found = true;
        }
    }
    // If the controller were not found, the Locked check below would not be testing the flag.
    ASSERT_TRUE(found);
    // The milestone is met (3 of 1), so a status that stays Locked shows that the tick was
    // skipped.
    Tick();
    EXPECT_EQ(Item(AccessoriesType::Headband).status, AccessoryMode::Locked);
    // LevelChanged maps the client's list in, which sets the controller up again; the following
    // tick then unlocks as usual.
    scene.app->Notify(N::LevelChanged);
    Tick();
    EXPECT_EQ(Item(AccessoriesType::Headband).status, AccessoryMode::Unclaimed);
}

// The price of a video accessory is the number of videos left: 3 - 2 = 1 is saved, and after the
// restart 1 - 1 = 0 makes it owned.
TEST_F(Accessories, ThreeVideosOwnItAndTheCountSurvivesARestart) {
    Put(AccessoriesType::RunningBelt, AccessoryMode::Unclaimed, 3);
    ASSERT_EQ(Item(AccessoriesType::RunningBelt).priceType, AccessoriesPaymentType::RVs);
    Send(N::ClaimAccessory, AccessoriesType::RunningBelt);
    EXPECT_TRUE(Delivered(N::ShowRewardVideo));
    // The claim leaves behind what the video is for and which accessory it pays. No video is
    // played here; its success is sent by hand below.
    EXPECT_EQ(Level().rvType, Data::RVType::ClaimAccessoryVideo);
    EXPECT_EQ(Level().rvPlacementType, Data::RewardPlacementType::ClaimAccessoryVideo);
    EXPECT_EQ(Level().currentRelevantAccessory, AccessoriesType::RunningBelt);
    Send(N::AccessoryClaimVideoSuccessful, AccessoriesType::RunningBelt);
    Send(N::AccessoryClaimVideoSuccessful, AccessoriesType::RunningBelt);
    EXPECT_EQ(Entry(AccessoriesType::RunningBelt)->remainingPrice, 1);

    Relaunch();
    EXPECT_EQ(Item(AccessoriesType::RunningBelt).status, AccessoryMode::Unclaimed);
    // The catalogue's price must come back as the videos left in the save, not as the full price
    // of 3.
    EXPECT_EQ(Item(AccessoriesType::RunningBelt).price, 1);
    EXPECT_FALSE(Delivered(N::AccessoriesUnlocked));
    Send(N::AccessoryClaimVideoSuccessful, AccessoriesType::RunningBelt);
    EXPECT_EQ(Item(AccessoriesType::RunningBelt).status, AccessoryMode::NotEquipped);
    EXPECT_EQ(Entry(AccessoriesType::RunningBelt)->remainingPrice, 0);
    EXPECT_EQ(Count(N::AccessoriesUnlocked), 1u);
}

// Starts with no videos left. The first success still hands the accessory over, without a price of
// -1; the second finds it owned and must not announce it again.
TEST_F(Accessories, VideosLeftNeverGoBelowZero) {
    Put(AccessoriesType::RunningBelt, AccessoryMode::Unclaimed, 0);
    Send(N::AccessoryClaimVideoSuccessful, AccessoriesType::RunningBelt);
    EXPECT_EQ(Item(AccessoriesType::RunningBelt).price, 0);
    EXPECT_EQ(Item(AccessoriesType::RunningBelt).status, AccessoryMode::NotEquipped);
    Send(N::AccessoryClaimVideoSuccessful, AccessoriesType::RunningBelt);
    EXPECT_EQ(Entry(AccessoriesType::RunningBelt)->remainingPrice, 0);
    EXPECT_EQ(Count(N::AccessoriesUnlocked), 1u);
}

// Diamond claims: the price is charged once, from enough diamonds only.
struct DiamondRow {
    // Each row gives the state and balance before the claim, how often the claim is sent, and the
    // state and balance expected after it. The price is 20 in every row.
    const char* name;
    AccessoryMode status;
    double diamonds;
    int presses;
    AccessoryMode after;
    double left;
    bool refused;  // the not-enough-diamonds pop-up
};

class DiamondClaims : public Accessories, public ::testing::WithParamInterface<DiamondRow> {};

TEST_P(DiamondClaims, ChargeOnlyAnUnclaimedAccessoryAndOnlyOnce) {
    const DiamondRow& row = GetParam();
    ASSERT_EQ(Item(AccessoriesType::Headband).priceType, AccessoriesPaymentType::Diamonds);
    Put(AccessoriesType::Headband, row.status, 20);
    Level().SetDiamonds(IdleCurrency(row.diamonds));
    // Derived from the row: a payment needs an Unclaimed accessory and a balance that was not
    // refused.
    const bool paid = row.status == AccessoryMode::Unclaimed && !row.refused;
    // Taken after SetDiamonds, so a change announced by that call is not counted as a payment.
    const std::size_t from = delivered.size();
    for (int i = 0; i < row.presses; ++i) {
        Send(N::ClaimAccessory, AccessoriesType::Headband);
    }
    EXPECT_EQ(Item(AccessoriesType::Headband).status, row.after);
    EXPECT_EQ(Entry(AccessoriesType::Headband)->status, row.after);
    EXPECT_EQ(IdleCurrency::Compare(Level().Diamonds(), IdleCurrency(row.left)), 0)
        << IdleCurrency(Level().Diamonds()).ToShortString("#.##");
    // Refusal is for a short balance. A Locked, owned or worn accessory is passed over without the
    // pop-up.
    EXPECT_EQ(Count(N::NotEnoughDiamondsShow, from), row.refused ? 1u : 0u);
    // One report, one unlock and one balance change for each payment, also when the claim is sent
    // twice.
    EXPECT_EQ(Count(N::HardCurrencyAnalytics, from), paid ? 1u : 0u);
    EXPECT_EQ(Count(N::AccessoriesUnlocked, from), paid ? 1u : 0u);
    EXPECT_EQ(Count(N::DiamondsChanged, from), paid ? 1u : 0u);
}

// With the price of 20: 50 leaves 30, an exact 20 leaves 0, and 19 is refused and stays 19. Two
// claims on 100 leave 80, since the first one moves the accessory out of Unclaimed.
const DiamondRow kDiamondRows[] = {
    {"Enough", AccessoryMode::Unclaimed, 50, 1, AccessoryMode::NotEquipped, 30, false},
    {"ExactBalance", AccessoryMode::Unclaimed, 20, 1, AccessoryMode::NotEquipped, 0, false},
    {"OneShort", AccessoryMode::Unclaimed, 19, 1, AccessoryMode::Unclaimed, 19, true},
    {"SecondClaimChargedOnce", AccessoryMode::Unclaimed, 100, 2, AccessoryMode::NotEquipped, 80,
     false},
    {"Locked", AccessoryMode::Locked, 100, 1, AccessoryMode::Locked, 100, false},
    {"Owned", AccessoryMode::NotEquipped, 100, 1, AccessoryMode::NotEquipped, 100, false},
    {"Worn", AccessoryMode::Equipped, 100, 1, AccessoryMode::Equipped, 100, false},
};

INSTANTIATE_TEST_SUITE_P(Claims, DiamondClaims, ::testing::ValuesIn(kDiamondRows),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Accessories, TheDiamondSpendIsReportedWithItsPlacement) {
    Put(AccessoriesType::Headband, AccessoryMode::Unclaimed, 20);
    Level().SetDiamonds(IdleCurrency(25));
    std::vector<std::string> reported;
    std::vector<Notification> order;
    // Records the order of delivery as well as the strings, which counting the notifications would
    // not show.
    scene.notificationCenter->SetDeliveryObserver(
        [&](Notification n, const NotificationParam* p, int) {
            // A notification can arrive without a parameter, so the pointer is checked before its
            // strings are copied out.
            if (n == N::HardCurrencyAnalytics && p != nullptr) {
                reported.assign(p->stringData.begin(), p->stringData.end());
            }
            if (n == N::HardCurrencyAnalytics || n == N::AccessoriesUnlocked ||
                n == N::DiamondsChanged) {
                order.push_back(n);
            }
        });
    Send(N::ClaimAccessory, AccessoriesType::Headband);
    EXPECT_EQ(reported, (std::vector<std::string>{"20", "Accessories Claimed Diamonds"}));
    // Listeners of the unlock hear of it after the spend is reported and before the balance change
    // is announced.
    EXPECT_EQ(order, (std::vector<Notification>{N::HardCurrencyAnalytics, N::AccessoriesUnlocked,
                                                N::DiamondsChanged}));
}

// Both ends are closed: the claim asks for no video, and a success that arrives anyway lowers
// neither the count of 3 nor the lock.
TEST_F(Accessories, AVideoForALockedAccessoryPaysNothing) {
    Put(AccessoriesType::RunningBelt, AccessoryMode::Locked, 3);
    Send(N::ClaimAccessory, AccessoriesType::RunningBelt);
    EXPECT_FALSE(Delivered(N::ShowRewardVideo));
    Send(N::AccessoryClaimVideoSuccessful, AccessoriesType::RunningBelt);
    EXPECT_EQ(Item(AccessoriesType::RunningBelt).status, AccessoryMode::Locked);
    EXPECT_EQ(Item(AccessoriesType::RunningBelt).price, 3);
}

TEST_F(Accessories, AnAccessoryThisClientDoesNotListIsNeitherSoldNorWorn) {
    // The KneeCap is in the catalogue but not in this client's save list, so Put below changes the
    // catalogue side alone.
    ASSERT_EQ(Entry(AccessoriesType::KneeCap), nullptr);
    Put(AccessoriesType::KneeCap, AccessoryMode::Unclaimed, 50);
    Level().SetDiamonds(IdleCurrency(100));
    Send(N::ClaimAccessory, AccessoriesType::KneeCap);
    EXPECT_EQ(Item(AccessoriesType::KneeCap).status, AccessoryMode::Unclaimed);
    // The balance would cover the price of 50, so the unchanged 100 shows that the missing entry
    // stopped the sale.
    EXPECT_EQ(IdleCurrency::Compare(Level().Diamonds(), IdleCurrency(100)), 0);
    // Marked as owned by hand, so that the missing entry is the one thing left to stop it from
    // being put on.
    Item(AccessoriesType::KneeCap).status = AccessoryMode::NotEquipped;
    Send(N::EquipAccessory, AccessoriesType::KneeCap);
    EXPECT_EQ(Item(AccessoriesType::KneeCap).status, AccessoryMode::NotEquipped);
    // A type outside the catalogue only refreshes the views.
    const std::size_t from = delivered.size();
    Send(N::ClaimAccessory, static_cast<AccessoriesType>(40));
    Send(N::EquipAccessory, static_cast<AccessoriesType>(40));
    // One refresh for each of the two messages, and no equip event.
    EXPECT_EQ(Count(N::AccessoryEquipmentStatusUpdated, from), 2u);
    EXPECT_EQ(Count(N::AccessoriesEquip, from), 0u);
}

TEST_F(Accessories, PuttingOnTakesOffWhatItExcludesFirst) {
    // Checks the authored data first: without this exclusion the expected events below could not
    // happen.
    ASSERT_NE(std::find(Item(AccessoriesType::RunningShoes).unequipAccessories.begin(),
                        Item(AccessoriesType::RunningShoes).unequipAccessories.end(),
                        AccessoriesType::StarterShoes),
              Item(AccessoriesType::RunningShoes).unequipAccessories.end());
    Put(AccessoriesType::StarterShoes, AccessoryMode::Equipped, 0);
    Put(AccessoriesType::RunningShoes, AccessoryMode::NotEquipped, 0);
    Put(AccessoriesType::Watch, AccessoryMode::Equipped, 0);  // not excluded: stays on
    std::vector<std::pair<Notification, int>> events;
    scene.notificationCenter->SetDeliveryObserver(
        [&](Notification n, const NotificationParam* p, int) {
            if (n == N::AccessoriesEquip || n == N::AccessoriesUnequip) {
                // Keeps the accessory's type with each event, so the test sees which item came off
                // and which went on.
                events.emplace_back(n, p->intData[0]);
            }
        });
    Send(N::EquipAccessory, AccessoriesType::RunningShoes);
    // The excluded pair comes off before the new one goes on, so listeners do not see both worn at
    // once.
    const std::vector<std::pair<Notification, int>> expected = {
        {N::AccessoriesUnequip, static_cast<int>(AccessoriesType::StarterShoes)},
        {N::AccessoriesEquip, static_cast<int>(AccessoriesType::RunningShoes)}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(Entry(AccessoriesType::StarterShoes)->status, AccessoryMode::NotEquipped);
    EXPECT_EQ(Entry(AccessoriesType::RunningShoes)->status, AccessoryMode::Equipped);
    EXPECT_EQ(Entry(AccessoriesType::Watch)->status, AccessoryMode::Equipped);

    Send(N::UnEquipAccessory, AccessoriesType::RunningShoes);
    EXPECT_EQ(Entry(AccessoriesType::RunningShoes)->status, AccessoryMode::NotEquipped);
    Send(N::UnEquipAccessory, AccessoriesType::RunningShoes);  // already off: no event
    // Three in all: the starter shoes off, the running shoes on, the running shoes off. The
    // repeated request adds none.
    EXPECT_EQ(events.size(), 3u);
}

// Only an owned accessory can be put on.
struct EquipRow {
    const char* name;
    AccessoryMode status;
    AccessoryMode after;
    // Whether the equip event is expected; a refused request must not announce one.
    bool event;
};

class Equipping : public Accessories, public ::testing::WithParamInterface<EquipRow> {};

// The price of 20 is left in place even for the owned row, which shows that equipping goes by
// status and not by price.
TEST_P(Equipping, OnlyAnOwnedAccessory) {
    const EquipRow& row = GetParam();
    Put(AccessoriesType::Headband, row.status, 20);
    const std::size_t from = delivered.size();
    Send(N::EquipAccessory, AccessoriesType::Headband);
    EXPECT_EQ(Entry(AccessoriesType::Headband)->status, row.after);
    EXPECT_EQ(Count(N::AccessoriesEquip, from), row.event ? 1u : 0u);
    // The status update is sent once in every row, also when the request is refused, so the views
    // are refreshed either way.
    EXPECT_EQ(Count(N::AccessoriesStatusUpdated, from), 1u);
}

// NotEquipped is the one status that leads to a change. An accessory already worn stays on without
// a second event.
const EquipRow kEquipRows[] = {
    {"Owned", AccessoryMode::NotEquipped, AccessoryMode::Equipped, true},
    {"Locked", AccessoryMode::Locked, AccessoryMode::Locked, false},
    {"Unclaimed", AccessoryMode::Unclaimed, AccessoryMode::Unclaimed, false},
    {"AlreadyWorn", AccessoryMode::Equipped, AccessoryMode::Equipped, false},
};

INSTANTIATE_TEST_SUITE_P(Equip, Equipping, ::testing::ValuesIn(kEquipRows),
                         [](const auto& p) { return std::string(p.param.name); });

// The Headband is unclaimed and 100 diamonds would cover its price of 20, so a claim that guessed
// a type could go through and would show in the balance.
TEST_F(Accessories, AClaimWithoutATypeIsIgnored) {
    Put(AccessoriesType::Headband, AccessoryMode::Unclaimed, 20);
    Level().SetDiamonds(IdleCurrency(100));
    for (Notification n : {N::ClaimAccessory, N::EquipAccessory, N::UnEquipAccessory,
                           N::AccessoryClaimVideoSuccessful}) {
        // Sent without a parameter, so there is no type to read.
        scene.app->Notify(n);
    }
    EXPECT_EQ(Item(AccessoriesType::Headband).status, AccessoryMode::Unclaimed);
    EXPECT_EQ(IdleCurrency::Compare(Level().Diamonds(), IdleCurrency(100)), 0);
}

TEST_F(Accessories, EachClientKeepsItsOwnStatuses) {
    // The test switches between two clients, at indexes 0 and 1.
    ASSERT_GE(Idle().idleLevels.size(), 2u);
    Put(AccessoriesType::Headband, AccessoryMode::Equipped, 0);
    const std::int32_t first = Level().CurrentLevel();
    Level().SetCurrentLevel(first == 0 ? 1 : 0);
    // The catalogue is shared by all clients, so this message is what loads the new client's
    // statuses into it. Setting the level alone does not announce the change.
    scene.app->Notify(N::LevelChanged);
    EXPECT_EQ(Item(AccessoriesType::Headband).status, Entry(AccessoriesType::Headband)->status);
    // The second client never put the Headband on, so Equipped here would be left over from the
    // first.
    EXPECT_NE(Item(AccessoriesType::Headband).status, AccessoryMode::Equipped);
    Level().SetCurrentLevel(first);
    scene.app->Notify(N::LevelChanged);
    // The first client's own entry has kept the status through both switches and is mapped back
    // in.
    EXPECT_EQ(Item(AccessoriesType::Headband).status, AccessoryMode::Equipped);
}

}  // namespace
