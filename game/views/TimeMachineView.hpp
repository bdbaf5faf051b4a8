// The time machine: its button on the gym wall opens the tiers of time travel
// for diamonds (how long, what it costs); a tier goes on to the time-travel
// offer, which asks before anything is paid.
#pragma once

#include <vector>

#include "engine/core/Controller.hpp"
#include "game/views/ViewBinder.hpp"

namespace Brawnex::Scripts::ViewRelated {

class TimeMachineView : public Dovrak::Engine::Core::Controller {
public:
    struct Tier {
        ObjRef button;
        ObjRef span;   // "1 hour"
        ObjRef price;  // in diamonds
    };
    ObjRef popUp;
    std::vector<Tier> tiers;  // tiers 1 to 4, in order

    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    void Bind(const ViewBinder& binder);
    void Show();
    void Hide();

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnOpen(Param) { Show(); }
    void OnClose(Param) { Hide(); }
};

}  // namespace Brawnex::Scripts::ViewRelated
