// Every upgrade card says what its next purchase adds: for each row of each
// table, the card's "+..." before the purchase against the change it makes.
#include <gtest/gtest.h>

#include <string>

#include "game/PlayScreenFixture.hpp"
#include "game/views/NumberForms.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleHolderData.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;
namespace Forms = Brawnex::Scripts::ViewRelated::NumberForms;

using UpgradePreview = PlayScreenFixture;

TEST_F(UpgradePreview, TheStaminaCardShowsWhatEachPurchaseAdds) {
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Frames(2);
    const auto& table = scene.app->GetIdleHolderData()->unitData.idleUnitDataList;
    // With a single row the loop would never reach the branch that starts from the previous row's
    // rate.
    ASSERT_GE(table.size(), 2u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The level is put on row i by hand instead of being played up to it, so each row is
        // checked from a known state.
        Current().currentIndexOfUnit = static_cast<std::int32_t>(i);
        Current().isUnitBoostCompleted = false;
        // Row 0 keeps the rate the level starts with. For rates of 2, 3 and 5, row 2 would start
        // from 3, and its card should promise "+2 /s".
        if (i > 0) {
            Current().unitPerSecond = table[i - 1].staminaIncrement;  // what row i-1 bought
        }
        // One more than the price, so the purchase does not hang on a balance that is exactly
        // equal to it.
        Current().unit = table[i].cost + Idle::IdleCurrency(1);
        // The card's text has to be refreshed for the new row before it is read, and read before
        // the purchase moves the level on.
        scene.app->Notify(Notification::IdleButtonsUpdated);
        const std::string preview = Text("Upgrades/Stamina/Next");
        // A copy, not a reference: the purchase changes the rate, and the gain is the difference
        // between the two.
        const Idle::IdleCurrency before = Current().unitPerSecond;
        scene.app->Notify(Notification::StaminaIncrementButtonTapped);
        Idle::IdleCurrency gain = Current().unitPerSecond - before;
        EXPECT_EQ(preview, "+" + gain.ToShortString("#.##") + " /s") << "row " << i;
    }
}

TEST_F(UpgradePreview, EveryExerciseCardShowsWhatEachStepAdds) {
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Frames(2);
    for (const Idle::ExerciseEntry& exercise : Idle::kExerciseCatalogue) {
        if (!Idle::IsCardioExercise(exercise.type)) {
            continue;  // the muscle cards are on the muscle-building screen
        }
        const Idle::IdleInfoData* table =
            scene.app->GetIdleHolderData()->GetCorrectInfoData(exercise.type);
        Idle::IdleInfo* record = Current().GetCorrectInfo(exercise.type);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(record, nullptr);
        // The blank belongs to the unit: " skips/s" and " steps/s" stand apart from the number,
        // while "m/s" follows it directly.
        const std::string unit = exercise.type == Idle::IdleUnitType::Skipping        ? " skips/s"
                                 : exercise.type == Idle::IdleUnitType::StairClimbing ? " steps/s"
                                                                                      : "m/s";
        const std::string path = "Upgrades/" + std::string(exercise.name) + "/Addition";
        const auto& rows = table->idleInfoDataList;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The index and the completed flag are set again on each pass, because the step sent
            // in the pass before works on this same record.
            record->currentIndex = static_cast<std::int32_t>(i);
            record->idleActivation.isComplete = false;
            Current().unit = rows[i].cost + Idle::IdleCurrency(1);
            scene.app->Notify(Notification::IdleButtonsUpdated);
            const std::string preview = Text(path);
            // The speeds before and after are both looked up through the record's index. Reading
            // row i + 1 instead would run past the table on the last row; this way the comparison
            // follows the move the step really made.
            const float before = rows[static_cast<std::size_t>(record->currentIndex)].speed;
            scene.app->Notify(exercise.notifications.step);
            const float after = rows[static_cast<std::size_t>(record->currentIndex)].speed;
            EXPECT_EQ(preview, "+" + Forms::TwoDecimals(after - before) + unit)
                << exercise.name << " row " << i;
        }
    }
}

}  // namespace
