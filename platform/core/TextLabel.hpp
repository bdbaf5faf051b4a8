// A text label on a scene object. The renderer draws it inside the object's
// rect; the game sets the text. Rich-text colour tags such as
// "<color=#90F682>…</color>" are kept in the text and drawn as colours.
#pragma once

#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/view/Color.hpp"

namespace Platform {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

class TextLabel : public Component {
public:
    std::string text;
    float fontSize = 40;  // canvas pixels
    Color color = Colors::White;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    // Wrapped: long text breaks into lines at spaces to fit the rect's width.
    // Not wrapped: one line per line break, which may overflow the rect.
    bool wrap = false;
    bool bold = false;
    // Drawn smaller when the text would not fit the rect (growing numbers).
    bool shrinkToFit = false;
    float alpha = 1;  // multiplies the colour's own alpha
};

}  // namespace Platform
