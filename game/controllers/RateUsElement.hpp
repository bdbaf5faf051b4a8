// The rating prompt as the gameplay rules call it: a tap on "rate us" opens
// the store page. The prompt itself comes with the rating feature; until
// then the call does nothing.
#pragma once

#include "engine/core/GameElement.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class RateUsElement : public Dovrak::Engine::Core::GameElement {
public:
    virtual void RateUs() {}
};

}  // namespace Brawnex::Scripts::ControllerRelated
