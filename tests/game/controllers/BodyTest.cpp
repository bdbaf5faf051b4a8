// Calories into weight, the price of the muscle-building game, and the week.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/NotificationParam.hpp"
#include "game/GameFixture.hpp"
#include "game/controllers/BodyScoreController.hpp"
#include "game/controllers/GameplayController.hpp"
#include "game/data/IdleCardioBodyScoreData.hpp"
#include "game/data/IdleMuscleBodyScoreData.hpp"
#include "game/data/TuningLoader.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/core/Storage.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::ControllerRelated::GameplayController;
using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleCurrency;
using Idle::IdleUnitType;

// Each test starts from a freshly booted scene, calls the gameplay controller directly or sends it
// notifications, then reads the level state and the `delivered` list. Boot leaves its own starting
// values behind, so a test must set every level and tuning field that its expected numbers depend
// on.
class Body : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        // The cast gives null when the controller registered under this type is of another class.
        // The fatal assert then fails SetUp, and GoogleTest skips the test body instead of
        // dereferencing null.
        gameplay = dynamic_cast<GameplayController*>(
            scene.app->GetController(Dovrak::Engine::Core::ControllerType::GameplayController));
        ASSERT_NE(gameplay, nullptr);
    }
    Idle::IdleLevel& Current() { return *Idle().GetCurrentLevel(); }
    // Counts over the whole `delivered` list, so a test that expects an exact number clears the
    // list first.
    std::size_t Count(Notification n) const {
        return static_cast<std::size_t>(std::count(delivered.begin(), delivered.end(), n));
    }
    // The treadmill's current step burns exactly `calories` a second.
    void TreadmillBurns(float calories) {
        // The burn rate belongs to the shared tuning table, not to the level, so the row picked by
        // the treadmill's `currentIndex` is overwritten. If the index moves afterwards, the new
        // step burns its own tabled amount again.
        auto* treadmill = Current().GetCorrectInfo(IdleUnitType::Treadmill);
        auto& rows = scene.app->GetIdleHolderData()->treadmillData.idleInfoDataList;
        rows[static_cast<std::size_t>(treadmill->currentIndex)].caloriesBurnt = calories;
        Current().currentExercise = IdleUnitType::Treadmill;
    }
    GameplayController* gameplay = nullptr;
};

TEST_F(Body, CalorieBlockFollowsTheWeight) {
    struct Row {
        float weight;
        std::int32_t block;
    };
    // Most weights come in pairs around a limit, which shows that a band includes its upper end
    // and excludes its lower one: 450.5 still gives 5, while 450 already gives 20. Anything above
    // 500 gets the same block of 100 as the lightest players.
    for (const Row& r :
         {Row{500, 5}, Row{450.5f, 5}, Row{450, 20}, Row{400.5f, 20}, Row{400, 40}, Row{300.5f, 40},
          Row{300, 60}, Row{250.5f, 60}, Row{250, 100}, Row{500.5f, 100}, Row{150, 100}}) {
        Current().weightOfPlayer = r.weight;
        EXPECT_EQ(gameplay->GetDivisionQuantum(), r.block) << r.weight;
    }
}

TEST_F(Body, CaloriesAddUpToABlockThenTakeAQuantumOff) {
    Idle().weightLossQuantum = 0.5f;
    // A target far below 260 keeps the lower weight limit from cutting any loss in this test.
    Idle().minWeightToLose = 100;
    Current().weightOfPlayer = 260;  // a block of 60
    Current().caloriesOfPlayerBurnt = 0;
    TreadmillBurns(25);
    scene.app->Notify(Notification::ExerciseStarted);
    ASSERT_TRUE(Idle().isExercising);
    // Two seconds at 25 make 50, still under the block of 60, so the calories pile up and the
    // weight stays.
    gameplay->ModifyWeight();
    gameplay->ModifyWeight();
    EXPECT_EQ(Current().caloriesOfPlayerBurnt, 50.0f);
    EXPECT_EQ(Current().weightOfPlayer, 260.0f);
    gameplay->ModifyWeight();  // 75 > 60: one block burnt, the rest spent with it
    EXPECT_EQ(Current().caloriesOfPlayerBurnt, 0.0f);
    EXPECT_EQ(Current().weightOfPlayer, 259.5f);
    EXPECT_FALSE(Current().caloriesOverflow);

    // More than a block in one second is burnt at once, whatever the time scale.
    TreadmillBurns(130);
    gameplay->ModifyWeight();
    EXPECT_TRUE(Current().caloriesOverflow);
    // Each block takes off one quantum, so 2 × 0.5 brings 259.5 down to 258.5. The remainder of
    // 130 / 60 costs no weight.
    EXPECT_EQ(Current().weightOfPlayer, 258.5f);  // 130 / 60 = 2 blocks
}

TEST_F(Body, CrossingAPoundIsAnnounced) {
    Idle().minWeightToLose = 100;
    // The first loss ends near 200.1 and stays within the same whole pound. The second ends near
    // 199.9 and crosses 200, which is what triggers the announcement.
    Current().weightOfPlayer = 200.2f;
    delivered.clear();
    gameplay->LoseWeight(0.1f, true);
    EXPECT_EQ(Count(Notification::OnePoundLost), 0u);
    gameplay->LoseWeight(0.2f, true);
    EXPECT_EQ(Count(Notification::OnePoundLost), 1u);
    EXPECT_EQ(Count(Notification::PlayWeightConfetti), 1u);
    gameplay->LoseWeight(500, false);
    EXPECT_EQ(Current().weightOfPlayer, 100.0f);  // never below the target
}

TEST_F(Body, MuscleGamePriceFallsWithTheWeight) {
    Idle().maxWeight = 500;
    Level().videosForMuscleGame = 10;
    Level().diamondsForMuscleGame = IdleCurrency(200);
    Current().isMuscleUnlocked = false;
    Current().currentAdsWatchedForMuscleGame = 0;
    struct Row {
        float weight;
        std::int32_t videos;
        double diamonds;
        bool unlocked;
    };
    // The diamond prices fit 3 per pound lost from the maximum: at 451 that is 200 − 49 × 3 = 53,
    // and at 434 it is 200 − 66 × 3 = 2. At 490.5 the 9.5 pounds count as 10, giving 170. At 433
    // the discount reaches 201, more than the whole price, so the game opens by itself.
    for (const Row& r : {Row{490.5f, 9, 170, false}, Row{451, 6, 53, false}, Row{434, 4, 2, false},
                         Row{433, 4, -1, true}}) {
        Current().weightOfPlayer = r.weight;
        gameplay->EvaluateDiamondsAndVideosRequiredForUnlockingMuscleGame();
        EXPECT_EQ(Current().muscleVideosUnlock, r.videos) << r.weight;
        // A negative amount marks the row where the game is already open and the remaining price
        // is not checked.
        if (r.diamonds > 0) {
            EXPECT_NEAR(Current().diamondsForMuscleGame.RealValue(), r.diamonds, 1e-9) << r.weight;
        }
        EXPECT_EQ(Current().isMuscleUnlocked, r.unlocked) << r.weight;
    }
}

TEST_F(Body, WeekStopsAtEightyPercentWhileIdleAndPaysWhenClaimed) {
    Level().isWeekRunning = true;
    Level().isWeekStopped = false;
    Level().isClockRunning = false;
    // `weekPercentage` is a fraction from 0 to 1 despite its name. Steps of a quarter are exact in
    // binary, so the sum reaches 1 without a rounding error.
    Level().fractionOfWeekPerSecond = 0.25f;
    Current().weekPercentage = 0.5f;
    Current().unitPerSecond = IdleCurrency(2);
    // Starting from zero lets the check after the claim see the week's pay alone. The pay waits in
    // the `weekEarning` fields until then.
    Current().unit = IdleCurrency(0.0);
    Idle().isExercising = true;
    gameplay->UpdateWeek();
    EXPECT_FLOAT_EQ(Current().weekPercentage, 0.75f);
    Idle().isExercising = false;
    gameplay->UpdateWeek();  // 0.75 ≤ 0.8 and idle: it waits
    EXPECT_FLOAT_EQ(Current().weekPercentage, 0.75f);
    Idle().isExercising = true;
    gameplay->UpdateWeek();
    Idle().isExercising = false;
    gameplay->UpdateWeek();  // past 80 %: the rest runs on by itself and completes
    EXPECT_EQ(Current().weekPercentage, 1.0f);
    EXPECT_TRUE(Level().isWeekStopped);
    EXPECT_NEAR(Level().weekEarning1x.RealValue(), 400, 1e-9);
    EXPECT_NEAR(Level().weekEarning5x.RealValue(), 2000, 1e-9);

    const std::int32_t week = Current().week;
    // Claiming adds the single earning to the balance, moves to the next week and clears both the
    // progress and the stopped flag, so the next week can run.
    scene.app->Notify(Notification::WeekUpgradePressed);
    EXPECT_EQ(Current().week, week + 1);
    EXPECT_EQ(Current().weekPercentage, 0.0f);
    EXPECT_NEAR(Current().unit.RealValue(), 400, 1e-9);
    EXPECT_FALSE(Level().isWeekStopped);
}

TEST_F(Body, TheLastWeightLossMeltsFourPoundsEverySecondFrame) {
    Idle().minWeightToLose = 150;
    Current().weightOfPlayer = 165;
    delivered.clear();
    scene.app->Notify(Notification::ReadyToThinFat);
    EXPECT_FALSE(Level().isWeekRunning);
    // Two frames make one step of 4 pounds, 165 to 161. The next six make three more: 157, 153,
    // and then 150, because the last step is cut at the target instead of going to 149.
    Frames(2);
    EXPECT_EQ(Current().weightOfPlayer, 161.0f);
    Frames(6);
    EXPECT_EQ(Current().weightOfPlayer, 150.0f);
    EXPECT_EQ(Count(Notification::FatThinned), 1u);
    // Extra frames after the target is reached prove that the end is announced once and not again
    // on later frames.
    Frames(4);
    EXPECT_EQ(Count(Notification::FatThinned), 1u);
}

TEST_F(Body, AnOpenedMuscleGameMeltsTheLastFatThenSwitchesTheMode) {
    Idle().minWeightToLose = 150;
    Current().weightOfPlayer = 158;
    Current().mode = Idle::IdleLevelType::FatBurning;
    delivered.clear();
    scene.app->Notify(Notification::MuscleGameUnlocked);
    EXPECT_TRUE(Delivered(Notification::ReadyToThinFat));
    // Opening the game only starts the melting; the mode must stay on fat burning until the last
    // pounds are gone.
    EXPECT_EQ(Current().mode, Idle::IdleLevelType::FatBurning);
    // 158 needs two steps of 4 pounds, so four frames, to reach 150. The spare frames leave room
    // for the change of mode.
    Frames(6);
    EXPECT_EQ(Current().weightOfPlayer, 150.0f);
    const auto thinned = std::find(delivered.begin(), delivered.end(), Notification::FatThinned);
    ASSERT_NE(thinned, delivered.end());
    // The search starts at the `FatThinned` entry, so a set-up sent before the melting ended would
    // not satisfy it. The assert above keeps the end iterator from being used as a starting point.
    EXPECT_NE(std::find(thinned, delivered.end(), Notification::SetUpMuscleGamePlay),
              delivered.end());
    EXPECT_EQ(Current().mode, Idle::IdleLevelType::MuscleBuilding);
}

TEST_F(Body, AGameOpenedByWeightIsNotChargedOnConfirmation) {
    Current().isMuscleUnlocked = false;
    Current().diamondsForMuscleGame = IdleCurrency(100);
    Level().SetDiamonds(IdleCurrency(500));
    // The first notification only records how the player wants to pay. `UnlockMuscleGame` is the
    // confirmation, and a charge at that moment would leave 400 of the 500 diamonds.
    scene.app->Notify(Notification::UnlockMuscleGameDiamonds);  // chosen, not confirmed
    EXPECT_EQ(Level().muscleGameUnlockType, Brawnex::Scripts::Data::MuscleGameUnlockType::Diamonds);
    Current().isMuscleUnlocked = true;  // then the weight loss opened it
    scene.app->Notify(Notification::UnlockMuscleGameByWeight);
    scene.app->Notify(Notification::UnlockMuscleGame);
    EXPECT_NEAR(Level().Diamonds().RealValue(), 500, 1e-9);
    EXPECT_TRUE(Delivered(Notification::SetUpMuscleGame));
}

TEST_F(Body, BodyScoresFollowWeightAndMuscle) {
    auto* cardio = scene.app->GetBodyScoreData();
    auto* muscle = scene.app->GetBodyScoreDataMuscle();
    Current().weightOfPlayer = 500;
    delivered.clear();
    scene.app->Notify(Notification::SecondTick);
    EXPECT_TRUE(Delivered(Notification::PopulateBodyScoreView));
    // `currentValue` is overwritten in place by the next calculation, so the figures for 500
    // pounds have to be copied before the weight changes.
    const float fatAt500 = cardio->maleBodyFat.currentValue;
    const float scoreAt500 = cardio->maleBodyScoreData.currentValue;

    Current().weightOfPlayer = 200;
    Current().armsMuscle = Idle().maxMuscleIndividualWeight / 2;
    scene.app->Notify(Notification::LevelChanged);
    EXPECT_LT(cardio->maleBodyFat.currentValue, fatAt500);  // slimmer, less fat
    EXPECT_GT(cardio->maleBodyScoreData.currentValue, scoreAt500);
    // Muscle scores grow in proportion to the muscle: half of the maximum weight gives half of the
    // maximum score.
    EXPECT_NEAR(muscle->maleArmsMuscle.currentValue, muscle->maxScorePerMuscle / 2, 1e-4);
    // Visceral fat follows the BMI just computed, through its own bands.
    const auto& v = cardio->maleVisceralFat;
    const float bmi = cardio->maleBmi.currentValue;
    // Within a band the score moves in a straight line from the band's `x` end, where the bracket
    // is zero and the score equals `minMaxScoreInterval[0].x`. Index 0 is used throughout, so the
    // expected value holds while this BMI lies in the first band.
    EXPECT_NEAR(v.currentValue,
                v.minMaxScoreInterval[0].x - (v.minMaxMainInterval[0].x - bmi) * v.scoreChanges[0],
                1e-4);
}

TEST_F(Body, BodyScoreTablesOfDifferentLengthsAreRefused) {
    const auto folder = dataDir / "assets";
    std::filesystem::create_directories(folder / "tuning");
    auto j = nlohmann::json::parse(*Platform::Storage::ReadAllText(
        Brawnex::Scripts::Data::DefaultAssetsFolder() / "tuning" / "body_scores.json"));
    // The shipped table is copied and only two of its arrays grow by one entry, so their lengths
    // no longer match the rest of that score's arrays.
    j["muscle"]["maleBodyScoreData"]["minMaxMainInterval"].push_back({{"x", 1}, {"y", 2}});
    j["muscle"]["maleBodyScoreData"]["minMaxScoreInterval"].push_back({{"x", 1}, {"y", 2}});
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader reads it.
    std::ofstream(folder / "tuning" / "body_scores.json") << j.dump();
    Brawnex::Scripts::Data::IdleCardioBodyScoreData cardio;
    Brawnex::Scripts::Data::IdleMuscleBodyScoreData muscle;
    const auto loaded = Brawnex::Scripts::Data::LoadBodyScoreTuning(folder, cardio, muscle);
    ASSERT_FALSE(loaded.ok());
    const std::string error = loaded.error().Text();
    EXPECT_NE(error.find("muscle.maleBodyScoreData.minMaxMainInterval"), std::string::npos)
        << error;
    // The fault is in the muscle part, yet the cardio tables stay empty too: the load takes both
    // or neither.
    EXPECT_TRUE(cardio.maleBodyFat.minMaxMainInterval.empty());  // nothing taken from a broken file
}

}  // namespace
