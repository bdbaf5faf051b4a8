// Scroll offsets kept within the content, and the content moved to match.
#include "platform/core/view/ScrollView.hpp"

#include <algorithm>
#include <cmath>

namespace Platform {

// Keeps a scroll offset within the distance the content reaches past its window, and places the
// content at the negated offset. SetOffset is where the offset is written: ScrollBy and
// SetNormalizedPosition go through it, and it ends by calling the listeners. The range is worked
// out from the rects on each call, so the stored offset is clamped to a new size at the next
// SetOffset.
SceneObject* ScrollView::GetContent() const {
    if (SceneObject* set = content.Get()) {
        return set;
    }
    const auto& children = GetSceneObject().GetChildren();
    return children.empty() ? nullptr : children.front().get();
}

Vector2 ScrollView::GetScrollRange() const {
    const SceneObject* c = GetContent();
    if (c == nullptr) {
        return {};
    }
    const Rect& window = GetSceneObject().rect;
    // The content's own position counts: x 20 and width 500 in a window 400 wide leave 120 to
    // scroll.
    return {std::max(0.0f, c->rect.x + c->rect.width - window.width),
            std::max(0.0f, c->rect.y + c->rect.height - window.height)};
}

void ScrollView::SetOffset(Vector2 offset) {
    const Vector2 range = GetScrollRange();
    // A disabled axis or a value that is not finite goes to 0, not to the previous offset.
    const auto clampAxis = [](float v, float max, bool allowed) {
        return allowed && std::isfinite(v) ? std::clamp(v, 0.0f, max) : 0.0f;
    };
    const Vector2 next{clampAxis(offset.x, range.x, horizontal),
                       clampAxis(offset.y, range.y, vertical)};
    offset_ = next;
    if (SceneObject* c = GetContent()) {
        c->localPosition.x = -offset_.x;
        c->localPosition.y = -offset_.y;
    }
    const Vector2 normalized = GetNormalizedPosition();
    // A copy: a listener may remove itself.
    const auto listeners = listeners_;
    for (const auto& [id, call] : listeners) {
        call(normalized);
    }
}

Vector2 ScrollView::GetNormalizedPosition() const {
    const Vector2 range = GetScrollRange();
    // The y axis is flipped: offset 50 in a range of 200 gives 0.75.
    return {range.x > 0 ? offset_.x / range.x : 0.0f, range.y > 0 ? 1 - offset_.y / range.y : 0.0f};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    const Vector2 range = GetScrollRange();
    SetOffset({position.x * range.x, (1 - position.y) * range.y});
}

Subscription ScrollView::AddListener(std::function<void(Vector2)> listener) {
    const ListenerId id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    // Captures a Ref and tests it, so a token may outlive the view.
    return Subscription([scroll = Ref<ScrollView>(this), id] {
        if (ScrollView* s = scroll.Get()) {
            s->RemoveListener(id);
        }
    });
}

bool ScrollView::RemoveListener(ListenerId id) {
    return std::erase_if(listeners_, [id](const auto& l) { return l.first == id; }) > 0;
}

}  // namespace Platform
