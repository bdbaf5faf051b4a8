/*
 * Ties the steps of the muscle introduction to their prompts and to the buttons whose presses
 * count for them. BindMuscle fills the list and Init then attaches the counting, so the binding
 * has to come first: buttons added after Init would not be counted.
 */
#include "game/views/MuscleTutorialPromptView.hpp"

#include <string>

#include "game/data/TutorialElement.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Data::TutorialType;

void MuscleTutorialPromptView::Init() {
    TutorialPromptView::Init();
    for (const Counted& c : muscleCounted_) {
        if (Platform::SceneObject* button = c.button.Get()) {
            CountPresses(*button, c.step);
        }
    }
}

void MuscleTutorialPromptView::BindMuscle(const ViewBinder& b) {
    struct Step {
        TutorialType type;
        const char* counted;  // a button of the muscle screen, or null
    };
    constexpr Step kSteps[] = {
        {TutorialType::HelpBulkUp, nullptr},
        {TutorialType::StartMuscleExercise, "Screen/Controls/Picker"},
        {TutorialType::StartArmsExercise, "Screen/ExerciseList/Panel/Arms/Select"},
        {TutorialType::StartExercisingMuscle, "Screen/Controls/Start"},
        {TutorialType::TapEnergy, "Screen/Tappers/Energy/Tap"},
        {TutorialType::UpgradeEnergy, "Screen/Upgrades/Energy/Enabled"},
        {TutorialType::TapMusclePower, "Screen/Tappers/Power/Tap"},
        {TutorialType::UpgradeMusclePower, "Screen/Upgrades/Arms/Enabled"},
        {TutorialType::Reenergize, "Screen/Tappers/Drink/Tap"},
        {TutorialType::TimeTravelMuscle, nullptr},
    };
    // Emptied first, so that binding again replaces the entries and does not double them.
    prompts.clear();
    muscleCounted_.clear();
    for (const Step& step : kSteps) {
        // The prompt is found by the step's type name, so renaming the object in the layout breaks
        // the link.
        const std::string path = "Tutorial/" + std::string(Data::TutorialTypeName(step.type));
        ObjRef prompt = b.Object(path);
        prompts.push_back({step.type, prompt});
        if (step.counted != nullptr) {
            muscleCounted_.push_back({b.Object(step.counted), step.type});
        }
        // The prompt's own button counts for the same step. For a step without a screen button,
        // such as HelpBulkUp, it is the only one listed here.
        if (prompt) {
            if (Platform::SceneObject* own = prompt->Find("Banner/Action"); own != nullptr) {
                muscleCounted_.push_back({own, step.type});
            }
        }
    }
}

}  // namespace Brawnex::Scripts::ViewRelated
