// Base of every behaviour placed on a scene object. The scene calls the
// lifecycle hooks; a component never calls them on itself.
//
// Lifecycle: Awake when the component first exists in an active object of an
// activated scene; Start once, before its first Update; then Update,
// LateUpdate and FixedUpdate each frame while active and enabled;
// OnApplicationPause when the app goes to the background and back;
// OnDestroy at the end of the frame in which Destroy was asked for.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.hpp"
#include "platform/core/Routine.hpp"

namespace Platform {

class SceneObject;
class Scene;
class Runtime;
struct Time;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& GetSceneObject() const { return *owner_; }
    Scene& GetScene() const;
    Runtime& GetRuntime() const;
    const Time& GetTime() const;

    // Lookup of another component on the same scene object.
    template <class T>
    T* GetComponent() const;

    bool enabled = true;
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started_; }

    // Runs a routine owned by this component: it is stopped when the component is destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);

    std::string DebugName() const override;

protected:
    virtual void Awake() {}
    virtual void Start() {}
    // The base versions mean "no work in this phase": the first call marks
    // the component and the scene calls it no more in that phase (most
    // components work only on notifications). An override must not call them.
    virtual void Update() { idlePhases_ |= kIdleInUpdate; }
    virtual void LateUpdate() { idlePhases_ |= kIdleInLateUpdate; }
    virtual void FixedUpdate() { idlePhases_ |= kIdleInFixedUpdate; }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;
    static constexpr std::uint8_t kIdleInUpdate = 1;
    static constexpr std::uint8_t kIdleInLateUpdate = 2;
    static constexpr std::uint8_t kIdleInFixedUpdate = 4;
    SceneObject* owner_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    std::uint8_t idlePhases_ = 0;
};

}  // namespace Platform

#include "platform/core/SceneObject.hpp"

template <class T>
T* Platform::Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

inline bool Platform::Component::IsActiveAndEnabled() const {
    return enabled && owner_ != nullptr && owner_->IsActiveInHierarchy();
}
