// The pieces the window's own overlays (the test ad, the sandbox purchase
// dialog, the help overlay) are built from: they are drawn by the scene
// renderer like the game's screens, but made in code rather than a layout.
#pragma once

#include <string>

#include "platform/core/SceneObject.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/Image.hpp"

namespace Platform {

inline constexpr Rect kOverlayCanvas{0, 0, kCanvasWidth, kCanvasHeight};

// A wrapped label in its own child object.
inline TextLabel& AddOverlayLabel(SceneObject& parent, std::string name, Rect rect, float size,
                                  bool bold) {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.rect = rect;
    auto& label = object.AddComponent<TextLabel>();
    label.fontSize = size;
    label.bold = bold;
    label.wrap = true;
    return label;
}

// A rounded button face with its caption; the caller adds the Button.
inline SceneObject& AddOverlayButton(SceneObject& parent, const std::string& name, Rect rect,
                                     Color color) {
    SceneObject& object = parent.CreateChild(name);
    object.rect = rect;
    auto& face = object.AddComponent<Image>();
    face.shape = ImageShape::RoundedRect;
    face.cornerRadius = 40;
    face.color = color;
    AddOverlayLabel(object, "Text", {0, 0, rect.width, rect.height}, 54, true).text = name;
    return object;
}

}  // namespace Platform
