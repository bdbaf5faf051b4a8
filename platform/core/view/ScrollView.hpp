// A scrolling viewport: its object's rect is the window, one child object is
// the content, moved by the scroll offset. The renderer clips the content to
// the window when `clip` is set, and so does hit-testing.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Subscription.hpp"

namespace Platform {

class ScrollView : public Component {
public:
    using ListenerId = std::uint64_t;

    // The scrolled child; when unset, the first child of the object.
    Ref<SceneObject> content;
    bool vertical = true;
    bool horizontal = false;
    bool clip = true;

    // Content offset in canvas pixels: how far the content has been scrolled
    // right and down (0, 0 at the top left); kept within the content's size
    // beyond the window. Moves the content's localPosition to (-x, -y).
    void SetOffset(Vector2 offset);
    Vector2 GetOffset() const { return offset_; }
    void ScrollBy(Vector2 delta) { SetOffset({offset_.x + delta.x, offset_.y + delta.y}); }

    // 0..1 per axis; y is 1 at the top and 0 at the bottom (0 when nothing to scroll).
    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    // Called with the normalised position after every change of the offset,
    // until the token ends.
    Subscription AddListener(std::function<void(Vector2)> listener);
    bool RemoveListener(ListenerId id);

    SceneObject* GetContent() const;
    // How far the content reaches beyond the window, per axis (never negative).
    Vector2 GetScrollRange() const;

private:
    Vector2 offset_;
    std::vector<std::pair<ListenerId, std::function<void(Vector2)>>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace Platform
