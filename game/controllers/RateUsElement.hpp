// The rating prompt as the gameplay rules call it: a tap on "rate us" opens
// the store page. This is the one place that opens it; until the launch
// services bring a web-address opener, the call is only logged.
#pragma once

#include "engine/core/D.hpp"
#include "engine/core/GameElement.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class RateUsElement : public Dovrak::Engine::Core::GameElement {
public:
    virtual void RateUs() {
        Dovrak::Utilities::D::Log("RateUs: the store page would open here (no opener yet)", this);
    }
};

}  // namespace Brawnex::Scripts::ControllerRelated
