// The short notice that an ad is coming: it slides in from the top of the
// screen when told to show, and once it has arrived marks itself showing
// (ComplianceShowing); told to hide, it slides out and marks itself hidden
// (ComplianceHidden). The slides run on real time.
#pragma once

#include "engine/core/Controller.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/SceneObject.hpp"

namespace Brawnex::Scripts::ViewRelated {

class ComplianceNoticeView : public Dovrak::Engine::Core::Controller {
public:
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr const char* kText = "An ad is coming";

    // Fills `root` (a top-level object of the scene) with the notice's
    // panel and text, hidden, and makes it this view's notice. The window
    // puts the object above the screens it builds later.
    void BuildNotice(Platform::SceneObject& root);

    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    bool IsOnScreen() const { return state_ != State::Hidden; }

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    enum class State { Hidden, SlidingIn, Shown, SlidingOut };
    void OnShow(Param);
    void OnHide(Param);
    Platform::Routine Slide(bool in);
    void SetOffset(float shown);  // 0: above the screen, 1: in place

    Platform::Ref<Platform::SceneObject> notice_;
    Platform::RoutineId slide_ = 0;
    State state_ = State::Hidden;
    float shown_ = 0;
};

}  // namespace Brawnex::Scripts::ViewRelated
