/*
 * Keeps the tree of objects: who owns whom, who is active and where each object stands. A parent
 * owns its children and components, and the scene owns the roots, so sibling code picks one list
 * or the other. The active state is pushed down the tree when it changes and only read afterwards,
 * while world position and scale are worked out on each call by climbing to the root. Attach and
 * SetActive tell the scene about components that may need waking; the Detach methods hand
 * ownership back to it for deletion.
 */
#include "platform/core/SceneObject.hpp"

#include <algorithm>

#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"

namespace Platform {

// A new object is active itself, so its state in the tree is simply that of its parent, or active
// for a root.
SceneObject::SceneObject(Scene& scene, std::string objectName, SceneObject* parent)
    : name(std::move(objectName)),
      scene_(&scene),
      parent_(parent),
      activeInHierarchy_(parent == nullptr || parent->activeInHierarchy_) {}

// Components go before children, newest first, so no component outlives what it was built on.
SceneObject::~SceneObject() {
    while (!components_.empty()) {
        components_.pop_back();
    }
    while (!children_.empty()) {
        children_.pop_back();
    }
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    auto child = std::make_unique<SceneObject>(*scene_, std::move(childName), this);
    SceneObject& ref = *child;
    children_.push_back(std::move(child));
    return ref;
}

std::size_t SceneObject::GetSiblingIndex() const {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    // Also the answer for an object that is not in the list, such as one still being constructed.
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& s) { return s.get() == this; });
    if (it == siblings.end()) {
        return;
    }
    // Moved out first, because erasing the entry while it still owned the object would delete it.
    // The index counts positions after the removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D. Anything past the end is cut to the end.
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void SceneObject::RefreshActiveInHierarchy(bool parentActive) {
    // A child switched off by itself stays inactive under an active parent, and its own subtree
    // with it.
    activeInHierarchy_ = parentActive && active_;
    for (auto& child : children_) {
        child->RefreshActiveInHierarchy(activeInHierarchy_);
    }
}

void SceneObject::SetActive(bool active) {
    if (active_ == active) {
        return;
    }
    active_ = active;
    // Must come before the waking, since an Awake may read the active state of objects below, and
    // Register relies on it. Under an inactive parent nothing wakes yet; WakeTree gets here when
    // that parent is activated.
    RefreshActiveInHierarchy(parent_ == nullptr || parent_->activeInHierarchy_);
    if (active && scene_->IsActivated() && IsActiveInHierarchy()) {
        scene_->WakeTree(*this);
    }
}

Vector3 SceneObject::GetWorldScale() const {
    return parent_ == nullptr ? localScale : Scale(parent_->GetWorldScale(), localScale);
}

Vector3 SceneObject::GetWorldPosition() const {
    if (parent_ == nullptr) {
        return localPosition;
    }
    // The parent's scale stretches the offset: with the parent at x 10 and scale 2, a local x of 3
    // lands at 16. The object's own scale plays no part.
    return parent_->GetWorldPosition() + Scale(parent_->GetWorldScale(), localPosition);
}

void SceneObject::SetWorldPosition(Vector3 position) {
    if (parent_ == nullptr) {
        localPosition = position;
        return;
    }
    const Vector3 origin = parent_->GetWorldPosition();
    const Vector3 scale = parent_->GetWorldScale();
    // Undoes GetWorldPosition axis by axis: (16 - 10) / 2 gives back 3. On an axis with scale 0 no
    // offset can reach the target, so 0 is stored in place of an infinity or NaN.
    auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    localPosition = {divide(position.x - origin.x, scale.x), divide(position.y - origin.y, scale.y),
                     divide(position.z - origin.z, scale.z)};
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    // Goes down one name per turn, taking the first child that matches and never going back to try
    // a namesake. An empty path gives this object.
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The owner and the list entry must be in place before Register, which reads the owner's
    // active state and may run Awake at once; there the component can already look up itself and
    // its neighbours.
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    scene_->Register(ref);
}

std::unique_ptr<Component> SceneObject::DetachComponent(const Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == components_.end()) {
        return nullptr;
    }
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    return owned;
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(const SceneObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) {
        return nullptr;
    }
    std::unique_ptr<SceneObject> owned = std::move(*it);
    children_.erase(it);
    return owned;
}

void SceneObject::MarkTreePendingDestroy() {
    // Only sets flags. Scene::Destroy queues the top, and the deletion happens in FlushDestroyed.
    MarkPendingDestroy();
    for (auto& c : components_) {
        c->MarkPendingDestroy();
    }
    for (auto& child : children_) {
        child->MarkTreePendingDestroy();
    }
}

}  // namespace Platform
