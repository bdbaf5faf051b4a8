// A node of the scene tree: name, active flag, transform, layout rect, sibling
// order, children and the components it owns.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

namespace Platform {

class Component;
class Scene;

class SceneObject final : public Object {
public:
    SceneObject(Scene& scene, std::string name, SceneObject* parent);
    ~SceneObject() override;

    std::string name;
    Vector3 localPosition;
    Vector3 localScale{1, 1, 1};
    Rect rect;  // layout rect on the UI canvas

    Scene& GetScene() const { return *scene_; }
    SceneObject* GetParent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& GetChildren() const { return children_; }
    SceneObject& CreateChild(std::string childName);

    // Children draw and hit-test in sibling order; the last one is on top.
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);

    bool IsActiveSelf() const { return active_; }
    // Kept up to date by SetActive, so the per-frame walks need not climb the tree.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    // Activating an object wakes the components below it that never woke.
    void SetActive(bool active);

    Vector3 GetWorldPosition() const;
    Vector3 GetWorldScale() const;
    void SetWorldPosition(Vector3 position);

    // A descendant by "child/grandchild" path, or null.
    SceneObject* Find(std::string_view path) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // The first component of type T (or derived from it), or null; a
    // component waiting to be destroyed is not found.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get());
                typed != nullptr && !typed->IsPendingDestroy()) {
                return typed;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return components_; }

    std::string DebugName() const override { return name; }

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> DetachComponent(const Component* component);
    std::unique_ptr<SceneObject> DetachChild(const SceneObject* child);
    void MarkTreePendingDestroy();
    void RefreshActiveInHierarchy(bool parentActive);

    Scene* scene_;
    SceneObject* parent_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Platform
