// Blend-shape weights applied to the rects of a figure's parts.
#include "platform/core/view/SkinnedMesh.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace Platform {
namespace {

// Apply rebuilds each target's rect from a remembered base plus the weighted deltas, so running it
// every frame does not pile the deltas up. The setters store a weight and apply it at once, the
// one by name going through the one by index. Bases are kept by path and not refreshed, so a rect
// set elsewhere on a targeted child is overwritten by the next Apply.
float ClampWeight(float w) {
    return std::isnan(w) ? 0.0f : std::clamp(w, 0.0f, 100.0f);
}

}  // namespace

std::optional<std::size_t> SkinnedMesh::BlendShapeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

void SkinnedMesh::SetBlendShapeWeight(std::size_t index, float weight) {
    if (index >= shapes.size()) {
        return;
    }
    shapes[index].weight = ClampWeight(weight);
    Apply();
}

void SkinnedMesh::SetBlendShapeWeight(std::string_view name, float weight) {
    if (const auto index = BlendShapeIndex(name)) {
        SetBlendShapeWeight(*index, weight);
        return;
    }
    // Remembering the name keeps a caller that sets it every frame from filling the log.
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        Log::Warning("mesh " + DebugName() + " has no blend shape '" + std::string(name) + "'");
    }
}

float SkinnedMesh::GetBlendShapeWeight(std::size_t index) const {
    return index < shapes.size() ? shapes[index].weight : 0.0f;
}

float SkinnedMesh::GetBlendShapeWeight(std::string_view name) const {
    const auto index = BlendShapeIndex(name);
    return index ? shapes[*index].weight : 0.0f;
}

// The pointer leads into bases_, and a later push_back may move the entries, so copy the rect at
// once as Apply does.
const Rect* SkinnedMesh::BaseRect(const std::string& path, const Rect& current) {
    for (const Base& b : bases_) {
        if (b.path == path) {
            return &b.rect;
        }
    }
    bases_.push_back({path, current});
    return &bases_.back().rect;
}

void SkinnedMesh::Apply() {
    // Every target first goes back to its base, then each shape adds its share.
    std::vector<std::pair<SceneObject*, Rect>> results;
    for (const BlendShape& shape : shapes) {
        // Clamped again because `shapes` is public and its weights can be written directly.
        const float f = ClampWeight(shape.weight) / 100;
        for (const BlendShapeTarget& target : shape.targets) {
            SceneObject* object = GetSceneObject().Find(target.path);
            if (object == nullptr) {
                continue;
            }
            auto it = std::find_if(results.begin(), results.end(),
                                   [object](const auto& r) { return r.first == object; });
            if (it == results.end()) {
                // Even a shape at weight 0 makes an entry, which is what brings its target back to
                // the base.
                results.emplace_back(object, *BaseRect(target.path, object->rect));
                it = results.end() - 1;
            }
            it->second.x += target.delta.x * f;
            it->second.y += target.delta.y * f;
            // The size is floored after each share, so order matters once it reaches 0: width 10
            // with -30 then +25 ends at 25, the other way round at 5.
            it->second.width = std::max(0.0f, it->second.width + target.delta.width * f);
            it->second.height = std::max(0.0f, it->second.height + target.delta.height * f);
        }
    }
    for (auto& [object, rect] : results) {
        object->rect = rect;
    }
}

}  // namespace Platform
