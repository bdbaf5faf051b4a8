// Each row of the exercise catalogue against what the booted game does with
// it: its buttons select, step, unlock and present that exercise, in its own
// game's currency, and its unlock charges the price the row points at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/editable/ButtonController.hpp"
#include "game/GameFixture.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleHolderData.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::ControllerType;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Editable::ButtonController;
using Dovrak::Engine::Editable::ButtonType;
using Dovrak::Engine::Editable::LevelCommonData;
using Dovrak::Engine::Editable::DataRelated::PopUpType;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleCurrency;
using Idle::IdleLevelType;
using Idle::IdleUnitType;

class CatalogueRow : public GameFixture, public ::testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        Level().isRRVOn = false;
        // Both balances above any price, and small enough that a price is not lost
        // against them.
        Current().unit = IdleCurrency(1e9);
        Current().energyUnit = IdleCurrency(1e9);
        Current().mode = Row().mode;
        delivered.clear();
    }

    const Idle::ExerciseEntry& Row() const { return Idle::kExerciseCatalogue[GetParam()]; }
    Idle::IdleLevel& Current() { return *Idle().GetCurrentLevel(); }
    Idle::IdleInfo& Record() {
        Idle::IdleInfo* info = Current().GetCorrectInfo(Row().type);
        EXPECT_NE(info, nullptr) << Row().name << " has no record in the level";
        return *info;
    }
    void Press(ButtonType button) {
        auto* buttons = static_cast<ButtonController*>(
            scene.app->GetController(ControllerType::ButtonController));
        ASSERT_NE(buttons, nullptr);
        buttons->OnButtonPressed(button);
    }
    // The balance of the row's own game, and the other one.
    IdleCurrency& Own() {
        return Row().mode == IdleLevelType::FatBurning ? Current().unit : Current().energyUnit;
    }
    IdleCurrency& Other() {
        return Row().mode == IdleLevelType::FatBurning ? Current().energyUnit : Current().unit;
    }
    std::vector<std::int32_t> StepIndices() {
        std::vector<std::int32_t> indices;
        for (const Idle::IdleInfo& info : Current().idleInfos) {
            indices.push_back(info.currentIndex);
        }
        return indices;
    }
};

TEST_P(CatalogueRow, SelectButtonMakesItTheCurrentExercise) {
    Current().currentExercise = IdleUnitType::None;
    Press(Row().buttons.select);
    EXPECT_EQ(Current().currentExercise, Row().type);
    EXPECT_TRUE(Delivered(Row().notifications.select));
}

TEST_P(CatalogueRow, StepButtonBuysItsNextStepInItsOwnCurrency) {
    Record().isUnlocked = true;
    Record().currentIndex = 0;
    const auto& steps = (scene.app->GetIdleHolderData()->*Row().table).idleInfoDataList;
    ASSERT_GE(steps.size(), 2u);
    std::vector<std::int32_t> expected = StepIndices();
    const auto at = std::find_if(Current().idleInfos.begin(), Current().idleInfos.end(),
                                 [&](const Idle::IdleInfo& i) { return i.unitType == Row().type; });
    expected[static_cast<std::size_t>(at - Current().idleInfos.begin())] += 1;
    // Each balance holds just the price: the one charged is left empty.
    Own() = steps[0].cost;
    Other() = steps[0].cost;

    Press(Row().buttons.step);

    EXPECT_EQ(StepIndices(), expected) << "only " << Row().name << " moves a step";
    EXPECT_EQ(Own().Sign(), 0) << Own().ToShortString("#.##");
    EXPECT_EQ(Other(), steps[0].cost);
}

TEST_P(CatalogueRow, UnlockButtonChargesThePriceTheRowNames) {
    if (Row().unlockCost == nullptr) {
        // Never locked: the game has no price for it either.
        EXPECT_EQ(Level().UnlockCost(Row().type), nullptr);
        return;
    }
    const IdleCurrency price = Level().*Row().unlockCost;
    ASSERT_GT(price.Sign(), 0);
    Record().isUnlocked = false;
    Record().idleActivation.isUnlocked = false;
    // Each balance holds just the price: the one charged is left empty.
    Own() = price;
    Other() = price;

    Press(Row().buttons.unlock);

    EXPECT_TRUE(Record().isUnlocked);
    EXPECT_EQ(Own().Sign(), 0) << Own().ToShortString("#.##");
    EXPECT_EQ(Other(), price);
    EXPECT_EQ(Current().currentExercise, Row().type);
}

TEST_P(CatalogueRow, LockButtonPresentsItInTheUnlockPopUp) {
    if (Row().buttons.lock == ButtonType::None) {
        return;  // never locked, never presented
    }
    scene.app->Notify(Notification::CloseAllPopUp);
    Press(Row().buttons.lock);
    EXPECT_NE(std::find(Level().popUps.begin(), Level().popUps.end(), PopUpType::UnlockNewExercise),
              Level().popUps.end());
    EXPECT_TRUE(Delivered(Notification::CollapseExercise));
}

// The vocabularies name every exercise's buttons and notifications after it
// ("StairsClimbingUpgrade", "ShoulderUnlocked"): a row that took another
// exercise's button or notification would act on that exercise.
TEST_P(CatalogueRow, ButtonsAndNotificationsAreNamedAfterIt) {
    const std::string stem(Row().name.substr(0, 4));
    const auto check = [&](std::string_view name, const char* which) {
        EXPECT_TRUE(name.starts_with(stem)) << which << " " << name << " of " << Row().name;
    };
    const auto& b = Row().buttons;
    const auto& n = Row().notifications;
    for (const auto& [button, notification, which] :
         {std::tuple{b.select, n.select, "select"}, std::tuple{b.step, n.step, "step"},
          std::tuple{b.unlock, n.unlock, "unlock"}, std::tuple{b.lock, n.lock, "lock"}}) {
        if (button != ButtonType::None) {
            check(Dovrak::Engine::Editable::ButtonTypeName(button), which);
            check(Dovrak::Engine::Core::NotificationName(notification), which);
        }
    }
}

// The level tuning file is read by the record's own field list; the catalogue's
// key for a price must be the key that list reads it under.
TEST_P(CatalogueRow, PriceKeyIsTheTuningKeyOfThatPrice) {
    if (Row().unlockCost == nullptr) {
        EXPECT_EQ(Row().unlockCostKey, nullptr);
        return;
    }
    std::string keyOfMember;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field.member)>,
                                                 IdleCurrency LevelCommonData::*>) {
                        if (field.member == Row().unlockCost) {
                            keyOfMember = field.name;
                        }
                    }
                }(),
                ...);
        },
        TuningFieldsOf(static_cast<const LevelCommonData*>(nullptr)));
    EXPECT_EQ(keyOfMember, Row().unlockCostKey);
}

INSTANTIATE_TEST_SUITE_P(Exercises, CatalogueRow,
                         ::testing::Range<std::size_t>(0, Idle::kExerciseCatalogue.size()),
                         [](const ::testing::TestParamInfo<std::size_t>& row) {
                             return std::string(Idle::kExerciseCatalogue[row.param].name);
                         });

}  // namespace
