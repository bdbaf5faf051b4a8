// A text label on a scene object. The renderer draws it; the game only sets the text.
#pragma once

#include <string>

#include "platform/core/Component.hpp"

namespace Platform {

class TextLabel : public Component {
public:
    std::string text;
};

}  // namespace Platform
