/*
 * Gives each object a slot in its thread's table and a copy of that slot's generation. An object
 * must be destroyed on the thread that created it, because the destructor releases into the
 * calling thread's table.
 */
#include "platform/core/Object.hpp"

namespace Platform {

ObjectTable& ObjectTable::Current() {
    thread_local ObjectTable table;
    return table;
}

ObjectSlot* ObjectTable::Acquire(Object* object) {
    ObjectSlot* slot = nullptr;
    if (!free_.empty()) {
        slot = &slots_[free_.back()];
        free_.pop_back();
    } else {
        slot = &slots_.emplace_back();
        slot->index = static_cast<std::uint32_t>(slots_.size() - 1);
    }
    slot->object = object;
    ++live_;
    return slot;
}

void ObjectTable::Release(ObjectSlot* slot) {
    // A new generation makes every outstanding reference to the old object fail.
    ++slot->generation;
    // After 4294967295 the counter wraps to 0, which is skipped, so no live slot carries
    // generation 0.
    if (slot->generation == 0) {
        slot->generation = 1;
    }
    slot->object = nullptr;
    free_.push_back(slot->index);
    --live_;
}

Object::Object() : slot_(ObjectTable::Current().Acquire(this)), generation_(slot_->generation) {}

Object::~Object() {
    ObjectTable::Current().Release(slot_);
}

}  // namespace Platform
