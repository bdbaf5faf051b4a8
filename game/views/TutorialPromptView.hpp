// The screen's prompt for the first tutorial: the current step's hint (a
// banner, a pointing arrow, and for the steps whose button sits in a hidden
// section a copy of that button), and the step's presses counted on the
// screen's own buttons while that step is the current one. Without it a new
// player would wait on steps nobody can press.
#pragma once

#include <vector>

#include "engine/core/Controller.hpp"
#include "game/data/TutorialElement.hpp"
#include "game/views/ViewBinder.hpp"
#include "platform/core/Subscription.hpp"

namespace Platform {
class SceneObject;
}

namespace Brawnex::Scripts::ViewRelated {

// On the bus (after the tutorial controller) to see when an event step starts.
class TutorialPromptView : public Dovrak::Engine::Core::Controller {
public:
    struct StepPrompt {
        Data::TutorialType type{};
        ObjRef prompt;  // shown while the step is the current one
    };
    std::vector<StepPrompt> prompts;

    // The event step that has started and is not complete, else the first
    // step of the sequence that is not complete; None once both are done.
    Data::TutorialType CurrentStep() const;

    // The triggers of the event steps of the tutorial data, taken at the first
    // look (the first delivery after the view joins the bus): a trigger marks
    // its incomplete step as started.
    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    bool HearsEverything() const override { return false; }
    // A press of `button` counts for `step` when that step is the current one;
    // the count is sent after the frame's presses, so the button acts first.
    void CountPresses(Platform::SceneObject& button, Data::TutorialType step);
    // Prompts below "Tutorial/<StepName>"; presses counted on the screen's buttons.
    void Bind(const ViewBinder& binder);

protected:
    // Counting starts once the buttons' own scripts listen, so a press acts first.
    void Init() override;
    void LateUpdate() override;

private:
    void OnEventTrigger(Dovrak::Engine::Core::Notification notification,
                        const Dovrak::Engine::Core::NotificationParam* param);

    mutable Dovrak::Engine::Core::BuiltHandlerRows handlers_;
    mutable bool handlersBuilt_ = false;
    struct Counted {
        ObjRef button;
        Data::TutorialType step;
    };
    std::vector<Counted> counted_;
    std::vector<Platform::Subscription> pressListeners_;  // the buttons may outlive the view
    std::vector<Data::TutorialType> startedEvents_;
    std::vector<Data::TutorialType> pressed_;
    Data::TutorialType shown_ = Data::TutorialType::None;
    bool firstFrame_ = true;
};

}  // namespace Brawnex::Scripts::ViewRelated
