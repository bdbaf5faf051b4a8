// The scene: owns the object tree and drives the lifecycle of every component
// in it. The world is locked while a phase walks the components: components
// added during a frame start on the next, and destruction waits for the end
// of the frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/AnimationRegistry.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/view/TweenScheduler.hpp"

namespace Platform {

class Runtime;

class Scene {
public:
    Scene(Runtime& runtime, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return name_; }
    Runtime& GetRuntime() const { return runtime_; }
    AnimationRegistry& GetAnimations() { return animations_; }
    // Tweens on this scene's objects, ticked by the runtime after Update.
    TweenScheduler& GetTweens() { return tweens_; }

    SceneObject& CreateObject(std::string objectName);
    const std::vector<std::unique_ptr<SceneObject>>& GetRoots() const { return roots_; }
    // A root or descendant by "root/child" path, or null.
    SceneObject* Find(std::string_view path) const;

    // Deferred: the object (with its children and components) or the component
    // is deleted at the end of the frame, after OnDestroy.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    // Components in creation order, skipping those waiting to be destroyed.
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : components_) {
            if (c->IsPendingDestroy()) {
                continue;
            }
            if (auto* typed = dynamic_cast<T*>(c)) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (Component* c : components_) {
            if (auto* typed = dynamic_cast<T*>(c); typed != nullptr && !c->IsPendingDestroy()) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // Until activation components are only constructed, so a scene can be
    // composed with every reference set before anyone wakes up.
    bool IsActivated() const { return activated_; }
    void Activate();

    // Frame phases, called by the runtime in this order.
    void StartPending();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();
    void SendApplicationPause(bool paused);

    std::size_t ComponentCount() const { return components_.size(); }

private:
    friend class SceneObject;
    void Register(Component& component);
    void WakeTree(SceneObject& object);
    void Wake(Component& component);
    template <class Fn>
    void RunPhase(std::vector<Component*>& working, std::uint8_t idlePhase, Fn&& fn);

    Runtime& runtime_;
    std::string name_;
    AnimationRegistry animations_;
    TweenScheduler tweens_{animations_};  // after the registry: it unregisters on the way out
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> components_;  // non-owning, creation order
    std::vector<Component*> toStart_;     // woken, not yet started
    // Per phase, the components not yet known to have no work in it, in
    // creation order: most do nothing per frame, and a phase walks only these.
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Object*> toDestroy_;
    bool activated_ = false;
    bool tearingDown_ = false;
};

}  // namespace Platform
