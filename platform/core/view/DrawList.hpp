// The frame's drawing as a flat list, built headless from the scene: active
// objects depth-first in sibling order (the last child on top), with canvas
// rects, inherited alpha and scroll clipping resolved. Renderers only turn
// the commands into pixels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/Color.hpp"
#include "platform/core/view/Image.hpp"

namespace Platform {

class Scene;
class SceneObject;

struct ShapeCommand {
    Rect rect;  // canvas rect of the whole shape, before the fill amount
    Color top;
    Color bottom;  // equals top without a gradient
    ImageShape shape = ImageShape::Rect;
    float cornerRadius = 0;  // canvas pixels, already scaled
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillFromEnd = false;
    std::string sprite;
};

struct TextCommand {
    Rect rect;
    std::string text;     // with its colour tags
    float fontSize = 40;  // canvas pixels, already scaled
    Color color;          // alpha already multiplied
    float alpha = 1;      // what the tags' colours are multiplied by
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;
    bool bold = false;
    bool shrinkToFit = false;
    bool grown = false;  // larger than the layout's size by the player's text size
};

struct DotCommand {
    Vector2 centre;
    float diameter = 0;
    Color color;
};

struct DrawCommand {
    enum class Kind { Shape, Text, Dot, PushClip, PopClip };
    Kind kind = Kind::Shape;
    const SceneObject* object = nullptr;
    ShapeCommand shape;  // Kind::Shape
    TextCommand text;    // Kind::Text
    DotCommand dot;      // Kind::Dot
    Rect clip;           // Kind::PushClip: the new clip, already intersected with the outer one
};

// Clears `out` and fills it; reuse the vector between frames to avoid allocating.
// Fully transparent or zero-sized shapes and empty texts are left out.
void BuildDrawList(const Scene& scene, std::vector<DrawCommand>& out);

}  // namespace Platform
