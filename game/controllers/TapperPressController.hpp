// The place of the listener of TapperPressed, the echo the gameplay controller
// sends after every tap's boost. Nothing reacts to it yet, so it handles no
// notification (and does not hear every one either); it keeps its place in
// the controller list for the day something does.
#pragma once

#include "engine/core/Controller.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class TapperPressController : public Dovrak::Engine::Core::Controller {
public:
    bool HearsEverything() const override { return false; }
};

}  // namespace Brawnex::Scripts::ControllerRelated
