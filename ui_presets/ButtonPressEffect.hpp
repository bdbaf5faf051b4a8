// The look of a button while it is pressed. A view that presses a button on
// its own (an automatic tapper) takes the effect over, so the front end's
// press look no longer follows the finger for it.
#pragma once

#include "platform/core/Component.hpp"

namespace Dovrak::UIPresets {

class ButtonPressEffect : public Platform::Component {
public:
    bool isControlledExternally = false;
};

}  // namespace Dovrak::UIPresets
