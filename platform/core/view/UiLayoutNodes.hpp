// The checked form of a UI layout file, before any scene object exists: the
// loader parses the whole file into these, then builds the tree from them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/Color.hpp"
#include "platform/core/view/Image.hpp"
#include "platform/core/view/SkinnedMesh.hpp"
#include "platform/core/view/Tween.hpp"

namespace Platform {

struct UiImageSpec {
    Color color = Colors::White;
    std::optional<Color> gradient;
    ImageShape shape = ImageShape::Rect;
    float radius = 0;
    std::string sprite;
    float fill = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillFromEnd = false;
    float alpha = 1;
    bool blocksInput = true;
};

struct UiTextSpec {
    std::string text;
    float size = 40;
    Color color = Colors::White;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;
    bool bold = false;
    bool fit = false;
    float alpha = 1;
};

struct UiParticleSpec {
    Color color = Colors::White;
    Color endColor{255, 255, 255, 0};
    float size = 14, endSize = 4;
    float minLife = 0.6f, maxLife = 1.2f;
    float minSpeed = 200, maxSpeed = 600;
    float direction = -90, spread = 360, gravity = 900;
    int burst = 20;
    float rate = 0, duration = 1;
    bool loop = false, playOnAwake = false, realTime = false;
    std::uint64_t seed = 1;
};

struct UiScrollSpec {
    bool vertical = true, horizontal = false, clip = true;
    std::string content;  // a child's name; empty: the first child
};

struct UiAnimatorSpec {
    float speed = 1;
    std::string state;
    std::vector<std::string> ids;
    std::map<std::string, bool> bools;
    std::map<std::string, float> floats;
};

struct UiTweenSpec {
    std::string id;
    TweenSpec spec;
};

struct UiNodeSpec {
    std::string name;
    bool active = true;
    Rect rect;
    Vector3 scale{1, 1, 1};
    std::optional<float> alpha;
    std::optional<UiImageSpec> image;
    std::optional<UiTextSpec> text;
    std::optional<std::string> button;
    bool interactable = true;
    std::optional<UiParticleSpec> particle;
    std::optional<UiScrollSpec> scroll;
    std::optional<UiAnimatorSpec> animator;
    std::optional<std::vector<BlendShape>> mesh;
    std::vector<UiTweenSpec> tweens;
    std::vector<UiNodeSpec> children;
};

// The root node, or the error as "key.path: what is wrong" (without the file name).
struct UiLayoutParse {
    std::optional<UiNodeSpec> root;
    std::string error;
};
UiLayoutParse ParseUiLayout(std::string_view json);

}  // namespace Platform
