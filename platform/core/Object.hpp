// Identity and lifetime for everything that lives in a scene, so that a
// non-owning reference can tell whether its target has been destroyed.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Platform {

class Object;

// One entry of the object table. Slots are never freed, only reused with a new
// generation, so a pointer to a slot stays valid for the life of the thread.
struct ObjectSlot {
    std::uint32_t generation = 1;
    std::uint32_t index = 0;
    Object* object = nullptr;
};

// Table of live objects. One per thread: each thread that runs a game (the
// simulator runs several side by side) has its own world.
class ObjectTable {
public:
    static ObjectTable& Current();

    ObjectSlot* Acquire(Object* object);
    void Release(ObjectSlot* slot);
    std::size_t LiveCount() const { return live_; }

private:
    std::deque<ObjectSlot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
};

// Base of scene objects and components. Not copyable: identity matters.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const ObjectSlot* Slot() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }

    // True once Destroy was requested; the object is deleted at the end of the frame.
    bool IsPendingDestroy() const { return pendingDestroy_; }

    // A readable name for logs: the scene object's name, or the component's type and object.
    virtual std::string DebugName() const = 0;

private:
    friend class Scene;
    friend class SceneObject;
    void MarkPendingDestroy() { pendingDestroy_ = true; }

    ObjectSlot* slot_;
    std::uint32_t generation_;
    bool pendingDestroy_ = false;
};

}  // namespace Platform
