// A figure drawn from the shapes of its child objects, bent by named blend
// shapes: each shape's weight (0..100) moves and resizes target children by
// its delta rect times weight / 100, on top of their rects as first seen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace Platform {

struct BlendShapeTarget {
    std::string path;  // a descendant of the mesh object, "A/B"
    Rect delta;        // added to the target's rect at weight 100
};

struct BlendShape {
    std::string name;
    float weight = 0;
    std::vector<BlendShapeTarget> targets;
};

class SkinnedMesh : public Component {
public:
    std::vector<BlendShape> shapes;

    std::size_t BlendShapeCount() const { return shapes.size(); }
    // The index of the named shape, or nothing.
    std::optional<std::size_t> BlendShapeIndex(std::string_view name) const;
    // Weight 0..100 (clamped; not-a-number counts as 0). An unknown index or
    // name is ignored (and logged once per name).
    void SetBlendShapeWeight(std::size_t index, float weight);
    void SetBlendShapeWeight(std::string_view name, float weight);
    float GetBlendShapeWeight(std::size_t index) const;  // 0 for an unknown index
    float GetBlendShapeWeight(std::string_view name) const;

    // Writes the targets' rects from their base rects and the weights. Called
    // after every change and each LateUpdate; a missing target is skipped.
    void Apply();

protected:
    void LateUpdate() override { Apply(); }

private:
    struct Base {
        std::string path;
        Rect rect;
    };
    const Rect* BaseRect(const std::string& path, const Rect& current);
    std::vector<Base> bases_;
    std::vector<std::string> warned_;
};

}  // namespace Platform
