// The muscle-building game's introduction on its screen: the current step's
// banner and pointer, and the step's presses counted on the muscle screen's
// own buttons. Without it the introduction would wait on steps nobody can
// press, with the counters raised out of sight.
#pragma once

#include "game/views/TutorialPromptView.hpp"

namespace Brawnex::Scripts::ViewRelated {

class MuscleTutorialPromptView : public TutorialPromptView {
public:
    // Prompts below "Tutorial/<StepName>" of the muscle layout's root.
    void BindMuscle(const ViewBinder& binder);

protected:
    void Init() override;

private:
    struct Counted {
        ObjRef button;
        Data::TutorialType step;
    };
    std::vector<Counted> muscleCounted_;
};

}  // namespace Brawnex::Scripts::ViewRelated
