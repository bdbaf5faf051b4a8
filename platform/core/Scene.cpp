/*
 * Takes components from construction through waking, starting and the per-frame phases to
 * destruction, while the tree under `roots_` owns the memory. Registration puts a component in
 * `components_` and the three phase lists as raw pointers; waking queues it for its start, and the
 * phases call only those started and active. Callbacks may add components in mid-walk, so the
 * walks that wake, start or update go by index. Destroy requests only mark and queue; the flush
 * takes pointers out of the lists before freeing what they point to, so it must run after the
 * phases, not inside one.
 */
#include "platform/core/Scene.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"

namespace Platform {

Scene::Scene(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}

Scene::~Scene() {
    // Everything still alive is destroyed with the scene; OnDestroy runs for
    // each woken component, newest first, before any memory goes away.
    tearingDown_ = true;
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
        Component* c = *it;
        // A component that never woke can still own routines (started for it
        // by another component); they must not outlive it.
        runtime_.GetRoutines().StopAllOwnedBy(c);
        if (c->awoken_) {
            c->OnDestroy();
        }
    }
    // Emptied before the tree goes, so a type lookup made while objects are being deleted finds no
    // dangling pointers.
    components_.clear();
    // Popping one at a time deletes the newest root first; `clear()` promises no order.
    while (!roots_.empty()) {
        roots_.pop_back();
    }
}

SceneObject& Scene::CreateObject(std::string objectName) {
    auto object = std::make_unique<SceneObject>(*this, std::move(objectName), nullptr);
    // Taken before the move; it stays valid as `roots_` grows, because only the owning pointers
    // are relocated.
    SceneObject& ref = *object;
    roots_.push_back(std::move(object));
    return ref;
}

// For "a/b/c" the root name is "a" and that root searches for "b/c". The first root with a
// matching name decides: if the rest is not below it, a later root of the same name is not tried.
SceneObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name == rootName) {
            return slash == std::string_view::npos ? root.get()
                                                   : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Scene::Destroy(SceneObject& object) {
    if (object.IsPendingDestroy()) {
        return;
    }
    object.MarkTreePendingDestroy();
    // Only the top of the tree is queued; the flush gathers everything below it. The check above
    // keeps an object from being queued, and so deleted, twice.
    toDestroy_.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.IsPendingDestroy()) {
        return;
    }
    component.MarkPendingDestroy();
    toDestroy_.push_back(&component);
}

void Scene::Register(Component& component) {
    components_.push_back(&component);
    fixedUpdaters_.push_back(&component);
    updaters_.push_back(&component);
    lateUpdaters_.push_back(&component);
    // Comes after the lists are filled, so components that Awake creates are listed behind this
    // one and creation order holds. Before activation nothing wakes here; `Activate` does it
    // later.
    if (activated_ && component.owner_->IsActiveInHierarchy()) {
        Wake(component);
    }
}

void Scene::Activate() {
    if (activated_) {
        return;
    }
    // Set before the loop because `Register` reads it: otherwise a component created by an Awake
    // would not be woken on the spot.
    activated_ = true;
    // Awake in creation order; a component created by an Awake is woken by its own Register.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c->awoken_ && c->owner_->IsActiveInHierarchy()) {
            Wake(*c);
        }
    }
}

// An inactive object ends the descent, so its children stay asleep even when their own flag is on.
void Scene::WakeTree(SceneObject& object) {
    if (!object.IsActiveSelf()) {
        return;
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.awoken_) {
            Wake(c);
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        WakeTree(*object.children_[i]);
    }
}

void Scene::Wake(Component& component) {
    if (component.IsPendingDestroy()) {
        return;
    }
    // Set before Awake runs, so an Awake that activates objects cannot wake this component a
    // second time. Queueing before the call also makes it start ahead of any component its Awake
    // creates.
    component.awoken_ = true;
    toStart_.push_back(&component);
    component.Awake();
}

void Scene::StartPending() {
    if (!activated_) {
        Activate();
    }
    // Start may create components; those wait for the next frame.
    std::size_t count = toStart_.size();
    // Entries that must wait are packed to the front. With A ready, B inactive and C pending
    // destruction, and A's Start adding D, the list becomes B, B, C, D; erasing positions 1 and 2
    // leaves B, D.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = toStart_[i];
        if (c->IsPendingDestroy()) {
            continue;
        }
        if (!c->IsActiveAndEnabled()) {
            toStart_[kept++] = c;  // starts when it first becomes active
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    toStart_.erase(toStart_.begin() + static_cast<std::ptrdiff_t>(kept),
                   toStart_.begin() + static_cast<std::ptrdiff_t>(count));
}

template <class Fn>
void Scene::RunPhase(std::vector<Component*>& working, std::uint8_t idlePhase, Fn&& fn) {
    // Only components present when the phase began take part in it.
    const std::size_t count = working.size();
    bool becameIdle = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = working[i];
        if ((c->idlePhases_ & idlePhase) == 0 && c->started_ && !c->IsPendingDestroy() &&
            c->IsActiveAndEnabled()) {
            fn(*c);
            // The bit is read again because the call itself may set it. Erasing waits until after
            // the loop, so indices do not shift and the list is compacted only when something
            // changed.
            becameIdle = becameIdle || (c->idlePhases_ & idlePhase) != 0;
        }
    }
    // A component found idle is never called in this phase again; destruction
    // is deferred to the end of the frame, so every pointer is still valid here.
    if (becameIdle) {
        std::erase_if(
            working, [idlePhase](const Component* c) { return (c->idlePhases_ & idlePhase) != 0; });
    }
}

void Scene::RunFixedUpdate() {
    RunPhase(fixedUpdaters_, Component::kIdleInFixedUpdate, [](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdate() {
    RunPhase(updaters_, Component::kIdleInUpdate, [](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    RunPhase(lateUpdaters_, Component::kIdleInLateUpdate, [](Component& c) { c.LateUpdate(); });
}

// Disabled and not yet started components are told too, as long as they have woken. Components
// added by a handler are not told of this change.
void Scene::SendApplicationPause(bool paused) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->awoken_ && !c->IsPendingDestroy()) {
            c->OnApplicationPause(paused);
        }
    }
}

void Scene::FlushDestroyed() {
    if (toDestroy_.empty()) {
        return;
    }
    // OnDestroy may destroy more objects; keep going until nothing is left.
    while (!toDestroy_.empty()) {
        std::vector<Object*> batch;
        // OnDestroy may queue more work; the swap sends it to a fresh list, so the batch being
        // walked is not reallocated.
        batch.swap(toDestroy_);
        for (Object* o : batch) {
            std::vector<Component*> dying;
            std::vector<const SceneObject*> dyingObjects;
            if (auto* object = dynamic_cast<SceneObject*>(o)) {
                // Gathers an object's own components before those of its children. The lambda
                // receives itself as `self` because it cannot call itself by name.
                const auto collect = [&dying, &dyingObjects](auto&& self,
                                                             SceneObject& node) -> void {
                    dyingObjects.push_back(&node);
                    for (auto& c : node.components_) {
                        dying.push_back(c.get());
                    }
                    for (auto& child : node.children_) {
                        self(self, *child);
                    }
                };
                collect(collect, *object);
            } else {
                dying.push_back(static_cast<Component*>(o));
            }
            // Every OnDestroy in the subtree runs before any of it is freed, so handlers can still
            // reach their siblings and children.
            for (Component* c : dying) {
                runtime_.GetRoutines().StopAllOwnedBy(c);
                animations_.UnregisterAll(c);
                if (c->awoken_) {
                    c->OnDestroy();
                }
            }
            const auto isDying = [&dying](Component* c) {
                return std::find(dying.begin(), dying.end(), c) != dying.end();
            };
            std::erase_if(components_, isDying);
            std::erase_if(fixedUpdaters_, isDying);
            std::erase_if(updaters_, isDying);
            std::erase_if(lateUpdaters_, isDying);
            std::erase_if(toStart_, isDying);
            // Deleting the owner's unique_ptr is what ends the object's life.
            for (const SceneObject* node : dyingObjects) {
                animations_.UnregisterObject(node);
            }
            if (auto* object = dynamic_cast<SceneObject*>(o)) {
                if (object->parent_ != nullptr) {
                    object->parent_->DetachChild(object);
                } else {
                    auto it = std::find_if(roots_.begin(), roots_.end(),
                                           [object](const auto& r) { return r.get() == object; });
                    if (it != roots_.end()) {
                        roots_.erase(it);
                    }
                }
            } else {
                // The cast holds because only scene objects and components are ever queued.
                auto* c = static_cast<Component*>(o);
                c->owner_->DetachComponent(c);
            }
        }
    }
}

}  // namespace Platform
