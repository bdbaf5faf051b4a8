// The first tutorial's prompts on the play screen.
#include "game/views/TutorialPromptView.hpp"

#include <algorithm>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/TutorialData.hpp"
#include "platform/core/Button.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Data::TutorialType;
using Dovrak::Engine::Core::Notification;

// Built on first use and then cached, which is why the members are mutable. An empty table is
// returned but not cached while there is no tutorial data, so a later call tries again.
Dovrak::Engine::Core::HandlerTable TutorialPromptView::Handlers() const {
    if (handlersBuilt_) {
        return handlers_.Table();
    }
    const auto* app = App();
    auto* tutorial = app != nullptr ? app->GetTutorialData() : nullptr;
    if (tutorial == nullptr) {
        return {};  // looked at again once there is a tutorial
    }
    // Only the function pointer is taken: the notifications come from the tutorial data at run
    // time, so they cannot be fixed in a constexpr table.
    constexpr auto invoke =
        Dovrak::Engine::Core::Handle<&TutorialPromptView::OnEventTrigger>.invoke;
    for (TutorialType step : tutorial->eventTutorials) {
        if (const auto* element = tutorial->GetCorrectElement(step); element != nullptr) {
            handlers_.Add(element->eventNotification, invoke);
        }
    }
    handlersBuilt_ = true;
    return handlers_.Table();
}

// One handler serves all the triggers, so it has to compare the notification to learn which steps
// it starts; one notification may start several.
void TutorialPromptView::OnEventTrigger(Notification notification,
                                        const Dovrak::Engine::Core::NotificationParam* /*param*/) {
    auto* tutorial = App()->GetTutorialData();
    for (TutorialType step : tutorial->eventTutorials) {
        const auto* element = tutorial->GetCorrectElement(step);
        // The search keeps a step from being listed twice when its trigger fires again before the
        // step is complete.
        if (element != nullptr && !element->isComplete &&
            element->eventNotification == notification &&
            std::find(startedEvents_.begin(), startedEvents_.end(), step) == startedEvents_.end()) {
            startedEvents_.push_back(step);
        }
    }
}

TutorialType TutorialPromptView::CurrentStep() const {
    auto* app = App();
    if (app == nullptr) {
        return TutorialType::None;
    }
    // Started event steps go before the sequence, earliest start first. Completed ones stay in the
    // list and are passed over: with A complete and B not, B is returned.
    for (TutorialType step : startedEvents_) {
        if (const auto* element = app->GetTutorialData()->GetCorrectElement(step);
            element != nullptr && !element->isComplete) {
            return step;
        }
    }
    // Holds back the sequence alone; an event step found above is returned even before a character
    // is chosen.
    if (app->GetLevelData()->IsSequentialTutorialsOver() ||
        !app->GetLevelData()->IsCharacterChosen()) {
        return TutorialType::None;
    }
    auto* tutorial = app->GetTutorialData();
    for (TutorialType step : tutorial->sequentialTutorials) {
        if (const auto* element = tutorial->GetCorrectElement(step);
            element != nullptr && !element->isComplete) {
            return step;
        }
    }
    return TutorialType::None;
}

// The press is only queued here and sent in LateUpdate. The step is compared at the press, so a
// button used by several steps counts just for the current one.
void TutorialPromptView::CountPresses(Platform::SceneObject& button, TutorialType step) {
    auto* clickable = button.GetComponent<Platform::Button>();
    if (clickable == nullptr) {
        return;
    }
    Platform::Ref<TutorialPromptView> self(this);
    pressListeners_.push_back(clickable->AddListener([self, step] {
        TutorialPromptView* view = self.Get();
        if (view != nullptr && view->CurrentStep() == step) {
            view->pressed_.push_back(step);
        }
    }));
}

// Reads the list that Bind fills, so Bind must have run before. Buttons that were not found are
// skipped.
void TutorialPromptView::Init() {
    for (const Counted& c : counted_) {
        if (Platform::SceneObject* button = c.button.Get()) {
            CountPresses(*button, c.step);
        }
    }
}

void TutorialPromptView::LateUpdate() {
    // Taken out first: a count may start the next step, whose presses come later.
    std::vector<TutorialType> pressed;
    pressed.swap(pressed_);
    // One notification goes out per queued press, so two presses in a frame count twice.
    for (TutorialType step : pressed) {
        Dovrak::Engine::Core::NotificationParam param(Dovrak::Engine::Core::Mode::intData);
        param.intData.Add(static_cast<std::int32_t>(step));
        App()->Notify(Notification::TutorialButtonPressed, &param);
    }
    // Asked after the counts are sent, so a step they complete can give way to the next in this
    // same frame.
    const TutorialType current = CurrentStep();
    // The first frame always goes on: shown_ starts as None, so without the flag a start with no
    // current step would leave prompts active in the layout unhidden.
    if (current == shown_ && !firstFrame_) {
        return;
    }
    firstFrame_ = false;
    shown_ = current;
    // Goes through all the prompts, so the previous one is hidden in the same pass that shows the
    // new one and restarts its animation.
    for (const StepPrompt& p : prompts) {
        SetActive(p.prompt, p.type == current);
        if (p.type == current) {
            RestartAnimation(p.prompt, "out");
        }
    }
}

void TutorialPromptView::Bind(const ViewBinder& b) {
    // The steps with a prompt, and the buttons of the screen that count for them.
    struct Step {
        TutorialType type;
        const char* counted;  // a button of the screen, or null
    };
    // Steps with null have no counted button on the screen itself; their presses can come from the
    // button inside the prompt.
    constexpr Step kSteps[] = {
        {TutorialType::HelpGetSlim, nullptr},
        {TutorialType::StartExercise, "Controls/Picker"},
        {TutorialType::StartTreadmill, "ExerciseList/Panel/Treadmill/Select"},
        {TutorialType::StartExercising, "Controls/Start"},
        {TutorialType::TapStamina, "Tappers/Stamina/Tap"},
        {TutorialType::UpgradeStamina, "Upgrades/Stamina/Enabled"},
        {TutorialType::TapSpeed, "Tappers/Speed/Tap"},
        {TutorialType::UpgradeSpeed, "Upgrades/Treadmill/Enabled"},
        {TutorialType::Hydration, "Tappers/Hydration/Tap"},
        {TutorialType::TimeTravel, nullptr},
    };
    prompts.clear();
    for (const Step& step : kSteps) {
        // The type's name is part of the layout path, so an object below "Tutorial" must be named
        // exactly as TutorialTypeName spells it.
        const std::string path = "Tutorial/" + std::string(Data::TutorialTypeName(step.type));
        ObjRef prompt = b.Object(path);
        prompts.push_back({step.type, prompt});
        // A step can enter the list twice, as StartExercise may with "Controls/Picker" and its
        // prompt's own button; a press on either counts.
        if (step.counted != nullptr) {
            counted_.push_back({b.Object(step.counted), step.type});
        }
        // The prompt's own button (a copy of one the hidden sections hold) counts too.
        if (prompt) {
            if (Platform::SceneObject* own = prompt->Find("Banner/Action"); own != nullptr) {
                counted_.push_back({own, step.type});
            }
        }
    }
}

}  // namespace Brawnex::Scripts::ViewRelated
