// The play screen's layout names each cardio exercise's buttons and panels on
// its own; the catalogue row of that exercise must agree with it, or a press on
// one exercise's button would act on another's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/editable/ButtonScript.hpp"
#include "game/PlayScreenFixture.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Editable::ButtonScript;
using Dovrak::Engine::Editable::ButtonType;
using Dovrak::Engine::Editable::ButtonTypeName;
namespace Idle = Dovrak::IdleGameEngine;

class CardioLayout : public PlayScreenFixture, public ::testing::WithParamInterface<std::size_t> {
protected:
    const Idle::ExerciseEntry& Row() const { return Idle::kExerciseCatalogue[GetParam()]; }
    // The button type the layout gives the button at `path`, by name.
    std::string ButtonAt(const std::string& path) const {
        const Platform::SceneObject* o = Object(path);
        const ButtonScript* script = o == nullptr ? nullptr : o->GetComponent<ButtonScript>();
        return script == nullptr ? "<no button at " + path + ">"
                                 : std::string(ButtonTypeName(script->type));
    }
    static std::string Name(ButtonType button) { return std::string(ButtonTypeName(button)); }
};

TEST_P(CardioLayout, ButtonsAndPickerNameAreTheRows) {
    const std::string name(Row().name);
    const std::string picker = "ExerciseList/Panel/" + name;
    EXPECT_EQ(ButtonAt(picker + "/Select"), Name(Row().buttons.select));
    EXPECT_EQ(Text(picker + "/Select/Name"), Row().displayName);
    EXPECT_EQ(ButtonAt("Upgrades/" + name + "/Enabled"), Name(Row().buttons.step));
    if (Row().unlockCost == nullptr) {
        EXPECT_EQ(Object(picker + "/Locked"), nullptr) << name << " is never locked";
        return;
    }
    EXPECT_EQ(ButtonAt(picker + "/Locked"), Name(Row().buttons.lock));
    EXPECT_EQ(ButtonAt("PopUps/Unlock/Panel/" + name + "/Unlock"), Name(Row().buttons.unlock));
}

// The layout has the cardio exercises only (the first rows, in type order);
// the muscle game has no screen yet.
constexpr auto kCardioRows = static_cast<std::size_t>(std::count_if(
    Idle::kExerciseCatalogue.begin(), Idle::kExerciseCatalogue.end(),
    [](const Idle::ExerciseEntry& e) { return e.mode == Idle::IdleLevelType::FatBurning; }));

INSTANTIATE_TEST_SUITE_P(Exercises, CardioLayout, ::testing::Range<std::size_t>(0, kCardioRows),
                         [](const ::testing::TestParamInfo<std::size_t>& row) {
                             return std::string(Idle::kExerciseCatalogue[row.param].name);
                         });

}  // namespace
