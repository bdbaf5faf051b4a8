// What a press earned, flying up from where it was pressed: "+5" over the
// stamina tapper for a tap, "+3 /s" over the rate card for a purchase,
// "+0.15m/s" over the exercise card for a step. A look of our own screen:
// it reads the state after the rule has run and changes nothing.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Controller.hpp"
#include "game/views/ViewBinder.hpp"
#include "idle_engine/IdleCurrency.hpp"

namespace Brawnex::Scripts::ViewRelated {

class FeedbackView : public Dovrak::Engine::Core::Controller {
public:
    ObjRefs flyers;                             // labels used in turn, hidden while at rest
    ObjRef tapSource;                           // where a tap's number starts
    ObjRef rateSource;                          // where a rate purchase's number starts
    ObjRef rateValue;                           // the rate card's value, pulsed on a purchase
    std::string exerciseSources = "Upgrades/";  // + the exercise's name: a step's card
    ObjRef root;                                // the play screen, to find an exercise's card
    float rise = 160;                           // canvas pixels a number flies up
    float seconds = 0.9f;                       // how long it flies

    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    void Bind(const ViewBinder& binder);
    // Starts `text` flying up from the centre of `source`.
    void Fly(const ObjRef& source, const std::string& text);
    // The bought value swells and settles, so the eye finds what changed.
    void Pulse(Platform::SceneObject* value);

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnUiSet(Param);
    void OnTapperPressed(Param);
    void OnStaminaBoosted(Param);
    void OnUpdateInfoButton(Param);

    Dovrak::IdleGameEngine::IdleCurrency lastRate_;
    std::size_t next_ = 0;
};

}  // namespace Brawnex::Scripts::ViewRelated
