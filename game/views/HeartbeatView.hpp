// The heart-rate monitor: a trace scrolling across a small screen, one beat
// after another, each beat's shape chosen by the client's heart rate (high,
// mid or low templates) and its speed following the rate and the game's time
// scale. Each beat starts the next once it has moved clear of the start, so
// the trace never breaks; a beat is destroyed when it reaches the end.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Controller.hpp"
#include "game/views/ViewBinder.hpp"
#include "platform/core/Random.hpp"

namespace Brawnex::Scripts::ViewRelated {

class HeartbeatView;

// On each copy of a beat: moves it from where it was made to the end in a
// straight line at constant speed, on real time (its duration already carries
// the time scale). While the time scale is 0 a beat waiting to move holds.
class HeartbeatElementView : public Dovrak::Engine::Core::GameElement {
public:
    bool _isGenerated = false;  // it has started the next beat
    Platform::Ref<HeartbeatView> owner;

    bool IsMoving() const { return moving_; }

protected:
    void Update() override;

private:
    bool moving_ = false;
    bool arrived_ = false;
    float lastX_ = 0;
};

class HeartbeatView : public Dovrak::Engine::Core::Controller {
public:
    enum class BeatGroup { High, Mid, Low };

    ObjRefs highBeat, midBeat, lowBeat;  // templates
    ObjRef mainStartPosition;            // a beat passing its x starts the next
    ObjRef endPosition;                  // where a beat ends
    ObjRef attachPosition;               // where a beat is made
    ObjRef holder;                       // the parent of the beats

    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    void Bind(const ViewBinder& binder, std::string_view path);

    // Clears the trace and starts it again with one beat; sends StartHeartBeatSound.
    void ResetSlate();
    // A new beat at the attach position, moving once the time scale allows.
    void NextBeat();

    // The templates for heart rate h: high above maxHeartBeat, mid above
    // minHeartBeat up to maxHeartBeat, low otherwise.
    static BeatGroup GroupFor(float h, float minHeartBeat, float maxHeartBeat);
    // Seconds a beat takes from attach to end: h / playerHeartBeatMin /
    // (timeScale × 0.1). None when that is not a positive finite number (a
    // paused game, a rate or minimum of 0): the beat then holds where it is.
    static std::optional<float> BeatSeconds(float h, float playerHeartBeatMin, float timeScale);
    // The current values of the level and the game, for the beat about to move.
    std::optional<float> CurrentBeatSeconds() const;

    std::size_t BeatCount() const;

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnUiSet(Param) { ResetSlate(); }

    // The shape of each beat is a look: it draws from a stream of its own, so
    // the trace never shifts the game's draws of a seeded run.
    Platform::Random random_{0x4EA7'BEA7u};
};

}  // namespace Brawnex::Scripts::ViewRelated
