/*
 * Keeps a flat list of registrations, each tying an animation to a target object, an id and an
 * owner, and drives those that match. Restart, Pause and Play differ only in the call they hand to
 * ForEach. The list holds plain pointers, so an animation must be unregistered before it goes
 * away.
 */
#include "platform/core/AnimationRegistry.hpp"

#include <algorithm>

namespace Platform {

void AnimationRegistry::Register(const SceneObject& target, std::string id, Animation& animation,
                                 const Component* owner) {
    entries_.push_back({&target, std::move(id), &animation, owner});
}

void AnimationRegistry::Unregister(const Animation& animation) {
    std::erase_if(entries_, [&animation](const Entry& e) { return e.animation == &animation; });
}

void AnimationRegistry::UnregisterAll(const Component* owner) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
}

void AnimationRegistry::UnregisterObject(const SceneObject* target) {
    std::erase_if(entries_, [target](const Entry& e) { return e.target == target; });
}

// The id must match exactly. An animation registered twice under the same object and id is called
// twice and counted twice.
template <class Fn>
std::size_t AnimationRegistry::ForEach(const SceneObject& target, std::string_view id, Fn&& fn) {
    // Collect first: restarting an animation may register or remove others.
    std::vector<Animation*> matched;
    for (const Entry& e : entries_) {
        if (e.target == &target && e.id == id) {
            matched.push_back(e.animation);
        }
    }
    std::size_t reached = 0;
    for (Animation* a : matched) {
        // Compares the pointer without following it, because a call made earlier in this loop may
        // have destroyed the animation. One that has gone is neither called nor counted.
        const bool stillRegistered = std::any_of(entries_.begin(), entries_.end(),
                                                 [a](const Entry& e) { return e.animation == a; });
        if (stillRegistered) {
            fn(*a);
            ++reached;
        }
    }
    return reached;
}

std::size_t AnimationRegistry::Restart(const SceneObject& target, std::string_view id) {
    return ForEach(target, id, [](Animation& a) { a.Restart(); });
}

std::size_t AnimationRegistry::Pause(const SceneObject& target, std::string_view id) {
    return ForEach(target, id, [](Animation& a) { a.Pause(); });
}

std::size_t AnimationRegistry::Play(const SceneObject& target, std::string_view id) {
    return ForEach(target, id, [](Animation& a) { a.Play(); });
}

// Counts registrations: an animation held under two ids on this object adds 2.
std::size_t AnimationRegistry::PauseAll(const SceneObject& target) {
    std::vector<Animation*> matched;
    for (const Entry& e : entries_) {
        if (e.target == &target) {
            matched.push_back(e.animation);
        }
    }
    for (Animation* a : matched) {
        a->Pause();
    }
    return matched.size();
}

}  // namespace Platform
