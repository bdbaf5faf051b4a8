/*
 * Launches a one-off copy of each configured graphic from its start to its end, fading it on the
 * way. The templates are only read, so the effect can be started again while earlier copies are
 * still in the air. Each copy carries two independent tweens, and the end of the fade, not of the
 * flight, removes it.
 */
#include "game/views/FlyEffectGraphic.hpp"

#include <utility>

#include "engine/core/D.hpp"
#include "game/views/ObjectCopy.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/view/AlphaGroup.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/TweenScheduler.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Utilities::D;

void FlyEffectGraphic::StartObjectsToFly() {
    // Without a parent no copy can be made, so this ends the whole call, whereas a broken flier
    // below is only skipped.
    Platform::SceneObject* holder = holderTransform.Get();
    if (holder == nullptr) {
        D::LogError("the object holderTransform is null", this);
        return;
    }
    for (const FlyObject& fly : objects) {
        const Platform::SceneObject* source = fly.flyObject.Get();
        const Platform::SceneObject* start = fly.startPosition.Get();
        const Platform::SceneObject* end = fly.endPosition.Get();
        if (source == nullptr || start == nullptr || end == nullptr) {
            D::LogError("the object of a flier is null", this);
            continue;
        }
        Platform::SceneObject& copy = CopyObject(*source, *holder);
        copy.SetActive(true);
        // Converted once the copy sits under its holder, because a local position depends on the
        // parent.
        copy.localPosition =
            Platform::LocalPositionForCanvasCentre(copy, Platform::CanvasCentreOf(*start));
        // The fade works on the group's alpha, so a template without an AlphaGroup gets one on its
        // copy.
        if (copy.GetComponent<Platform::AlphaGroup>() == nullptr) {
            copy.AddComponent<Platform::AlphaGroup>();
        }
        auto& tweens = copy.GetScene().GetTweens();
        Platform::TweenSpec flight;
        flight.property = Platform::TweenProperty::Move;
        // Starts from the position set above, so that assignment has to come before the tween is
        // added.
        flight.fromCurrent = true;
        flight.to = Platform::LocalPositionForCanvasCentre(copy, Platform::CanvasCentreOf(*end));
        flight.duration = fly.durationOfFlight;
        flight.ease = fly.flightEaseMovement;
        flight.clock = Platform::TweenClock::Real;
        tweens.Add(copy, "", std::move(flight));
        Platform::TweenSpec fade;
        fade.property = Platform::TweenProperty::Fade;
        fade.from = {1, 0, 0};
        fade.to = {0, 0, 0};
        fade.duration = fly.durationOfFade;
        // With the defaults the fade waits 0.2 s and runs 0.4 s, ending at 0.6 s together with the
        // flight. A longer flight would be cut short there.
        fade.delay = fly.delayBeforeFading;
        fade.ease = fly.flightEaseFade;
        fade.clock = Platform::TweenClock::Real;
        const Platform::Ref<Platform::SceneObject> self(&copy);
        fade.onComplete = [self] {
            if (Platform::SceneObject* o = self.Get()) {
                o->GetScene().Destroy(*o);
            }
        };
        tweens.Add(copy, "", std::move(fade));
    }
}

}  // namespace Brawnex::Scripts::ViewRelated
