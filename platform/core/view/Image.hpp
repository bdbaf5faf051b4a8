// A filled shape on a scene object: the drawn rect of the object in a colour
// (or a vertical gradient), as a rectangle, a rounded rectangle or an
// ellipse, partly filled for bars and gauges. The renderer draws it; the game
// sets its colour, fill and alpha.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/view/Color.hpp"

namespace Platform {

enum class ImageShape { Rect, RoundedRect, Ellipse };

// Which part of the shape a fill amount below 1 keeps. Horizontal grows from
// the left (from the right when fillFromEnd), vertical from the bottom (from
// the top when fillFromEnd), radial sweeps clockwise from twelve o'clock.
enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Component {
public:
    Color color = Colors::White;          // the top colour when there is a gradient
    std::optional<Color> gradientBottom;  // set: a vertical gradient from color to this
    ImageShape shape = ImageShape::Rect;
    float cornerRadius = 0;  // canvas pixels, for RoundedRect
    // An icon drawn instead of the plain shape, fitted into the rect in the
    // image's colour: "diamond", "drop", "bolt", "heart", "star", "plus",
    // "close", "check", "play", "lock", "gear", "arrowUp", "arrowDown",
    // "dumbbell", "clock". Empty or unknown: the plain shape.
    std::string sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillFromEnd = false;
    float alpha = 1;  // multiplies the colours' own alpha
    // Whether a press on this image stops at it (a pop-up backdrop swallows
    // presses meant for the screen below). A press on it goes to the nearest
    // button among the object and its ancestors.
    bool blocksInput = true;

    // 0..1; out-of-range values are clamped and not-a-number counts as 0.
    void SetFillAmount(float amount);
    float GetFillAmount() const { return fillAmount_; }

private:
    float fillAmount_ = 1;
};

}  // namespace Platform
