// The muscle game's repetition meter: a fill and a marker that follow the
// repetition under way, and fliers that leave the meter when one is done.
// The screen binds it to the rules' notifications (the fill changes with
// UpdateExerciseTapperView, a repetition ends with RepFinished).
#pragma once

#include <vector>

#include "engine/core/Controller.hpp"
#include "game/views/ViewBinder.hpp"

namespace Brawnex::Scripts::ViewRelated {

class FlyEffectGraphic;

class MuscleTapRepView : public Dovrak::Engine::Core::Controller {
public:
    ObjRef blueFill;  // fill image
    ObjRef indicatorBegin, indicatorEnd, indicator;
    std::vector<Platform::Ref<FlyEffectGraphic>> fliersOnRepComplete;

    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    // The fill at currentFillAmount; the marker that far from begin to end (clamped to 0..1).
    void SetView();
    void OnRepFinished();

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnFillChanged(Param) { SetView(); }
    void OnRep(Param) { OnRepFinished(); }
};

}  // namespace Brawnex::Scripts::ViewRelated
