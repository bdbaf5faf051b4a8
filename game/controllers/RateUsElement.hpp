// The rating prompt as the gameplay rules call it: a tap on "rate us" opens
// the store page. This is the one place that opens it, through what the
// launch handed over (the store's address and the platform's web opener);
// without that, the tap is only logged.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/D.hpp"
#include "engine/core/GameElement.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class RateUsElement : public Dovrak::Engine::Core::GameElement {
public:
    std::function<void()> openStorePage;

    virtual void RateUs() {
        if (!openStorePage) {
            Dovrak::Utilities::D::Log("RateUs: no store page to open", this);
            return;
        }
        openStorePage();
    }
};

}  // namespace Brawnex::Scripts::ControllerRelated
