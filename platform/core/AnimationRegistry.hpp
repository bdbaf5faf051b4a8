// Named animations on scene objects: a screen restarts or pauses "every
// animation registered on this object under this id" without knowing which
// tweens those are. Entries go away with their owner component or object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Component;
class SceneObject;

// Anything that can be restarted and paused under an id (tweens, animators).
class Animation {
public:
    virtual ~Animation() = default;
    virtual void Restart() = 0;
    virtual void Pause() = 0;
    virtual void Play() = 0;
};

class AnimationRegistry {
public:
    // `owner` is the component that holds the animation; it unregisters it
    // automatically when destroyed.
    void Register(const SceneObject& target, std::string id, Animation& animation,
                  const Component* owner);
    void Unregister(const Animation& animation);
    void UnregisterAll(const Component* owner);
    void UnregisterObject(const SceneObject* target);

    // Each returns how many animations it reached.
    std::size_t Restart(const SceneObject& target, std::string_view id);
    std::size_t Pause(const SceneObject& target, std::string_view id);
    std::size_t Play(const SceneObject& target, std::string_view id);
    // Every animation on the object, whatever its id.
    std::size_t PauseAll(const SceneObject& target);

    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        const SceneObject* target;
        std::string id;
        Animation* animation;
        const Component* owner;
    };
    template <class Fn>
    std::size_t ForEach(const SceneObject& target, std::string_view id, Fn&& fn);

    std::vector<Entry> entries_;
};

}  // namespace Platform
