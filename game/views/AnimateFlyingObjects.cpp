/*
 * Runs the burst as a chain of steps driven by two countdowns in Update and by tween callbacks.
 * Begin resets the state and starts the pause, Launch sends each coin on its first leg,
 * FirstLegDone sends it on to the counter, and Arrived counts landings until the last one starts
 * the closing countdown. Every coin, even a missing one, must pass through both counting steps, or
 * the burst would not end.
 */
#include "game/views/AnimateFlyingObjects.hpp"

#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/Image.hpp"
#include "platform/core/view/TweenScheduler.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Notification;
using Dovrak::Utilities::D;

void AnimateFlyingObjects::Bind(const ViewBinder& b, std::string_view path,
                                std::string_view counter, std::string_view counterIcon) {
    const std::string root(path);
    bg = b.Object(root + "/Backdrop");
    positionToStart = b.Object(root + "/Centre");
    objects = b.ChildrenOf(root + "/Coins");
    positionToReach = b.Object(counter);
    goal = b.Object(counterIcon);
    // Binding goes on regardless: Begin handles an empty list by starting the closing countdown
    // directly.
    if (objects.empty()) {
        D::LogError("the coin burst at " + root + " needs at least one coin", this);
    }
}

// With 8 coins, 2 taken give 0.75 and 8 taken give 0. The check for zero coins avoids a division
// by zero.
float AnimateFlyingObjects::BackdropAlpha(std::int32_t taken, std::size_t coins) {
    if (coins == 0) {
        return 0;
    }
    return 1.0f - static_cast<float>(taken) / static_cast<float>(coins);
}

void AnimateFlyingObjects::Update() {
    const Platform::Time& time = GetTime();
    // Update runs only while the object is shown: a gap since the last frame
    // means it was hidden, so this frame it has just been shown.
    const bool justShown = !updatedBefore_ || time.frameCount != lastFrame_ + 1;
    updatedBefore_ = true;
    lastFrame_ = time.frameCount;
    if (justShown) {
        Begin();
        // The frame that begins a burst does not count towards its pause.
        return;
    }
    // A countdown fires once, on crossing below 0, and its negative value then marks it idle: 0.02
    // left minus a 0.05 frame gives -0.03 and launches.
    if (launchIn_ >= 0) {
        launchIn_ -= time.deltaTime;
        if (launchIn_ < 0) {
            Launch();
        }
    }
    if (finishIn_ >= 0) {
        finishIn_ -= time.deltaTime;
        if (finishIn_ < 0) {
            // Shown again before the next frame, it is a new burst.
            updatedBefore_ = false;
            // Hiding comes before the notification, so a handler that shows the burst again is not
            // undone.
            GetSceneObject().SetActive(false);
            if (auto* app = App()) {
                app->Notify(Notification::CoinsCollected);
            }
        }
    }
}

void AnimateFlyingObjects::Begin() {
    // Callbacks of earlier legs carry the old number and are ignored from here on.
    ++burst_;
    count = 0;
    count2 = 0;
    finishIn_ = -1;
    SetBackdropAlpha(kBackdropAlpha);
    startPositions.clear();
    // Running tweens are stopped before the position is read. A missing coin still gets an entry,
    // which keeps both lists aligned by index.
    for (const ObjRef& coin : objects) {
        Platform::SceneObject* o = coin.Get();
        if (o != nullptr) {
            o->GetScene().GetTweens().KillAll(*o);
        }
        startPositions.push_back(o != nullptr ? o->localPosition : Platform::Vector3{});
    }
    ShowAll(objects);
    // Over everything the screens drew after it (pop-ups, offers).
    BringToFront(Platform::Ref<Platform::SceneObject>(&GetSceneObject()));
    // No coins: nothing to fly, the reward is collected at once after the pause.
    launchIn_ = objects.empty() ? -1 : kPause;
    if (objects.empty()) {
        finishIn_ = kPause;
    }
}

void AnimateFlyingObjects::Launch() {
    const Platform::SceneObject* centre = positionToStart.Get();
    const Platform::SceneObject* counter = positionToReach.Get();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Platform::SceneObject* coin = objects[i].Get();
        // A missing coin cannot fly, so both steps are counted at once; FirstLegDone returns early
        // for it and would not lead to Arrived.
        if (coin == nullptr) {
            FirstLegDone(i);
            Arrived(i);
            continue;
        }
        const Platform::Vector2 at = Platform::CanvasCentreOf(*coin);
        const float startX = centre != nullptr ? Platform::CanvasCentreOf(*centre).x : at.x;
        const float reachY = counter != nullptr ? Platform::CanvasCentreOf(*counter).y : at.y;
        const float r = random_.Range(multiplier.x, multiplier.y);
        const float s = random_.Range(0.3f, 0.6f);
        // Coins spread away from the centre: with the centre at x 360 and a spread of 100, a coin
        // at 300 goes to 200. One exactly on the centre goes right. Vertically it covers 30 to 60
        // percent of the way to the counter: from 500 towards 100 with 0.5, it stops at 300.
        const Platform::Vector2 to{at.x < startX ? at.x - r : at.x + r, at.y + (reachY - at.y) * s};
        const float seconds = random_.Range(timeRandom.x, timeRandom.y);
        const Platform::Ref<AnimateFlyingObjects> self(this);
        const std::uint32_t burst = burst_;
        coin->GetScene().GetTweens().MoveTo(*coin,
                                            Platform::LocalPositionForCanvasCentre(*coin, to),
                                            seconds, Platform::Ease::OutQuad, [self, burst, i] {
                                                if (self && self->burst_ == burst) {
                                                    self->FirstLegDone(i);
                                                }
                                            });
    }
}

void AnimateFlyingObjects::FirstLegDone(std::size_t i) {
    // Counted before the coin is checked, so missing coins fade the backdrop as well.
    ++count2;
    SetBackdropAlpha(BackdropAlpha(count2, objects.size()));
    Platform::SceneObject* coin = objects[i].Get();
    const Platform::SceneObject* counter = positionToReach.Get();
    if (coin == nullptr) {
        return;
    }
    // The counter's place is read anew for this leg. Without a counter the coin stays put for the
    // leg's duration and still arrives.
    const Platform::Vector2 to =
        counter != nullptr ? Platform::CanvasCentreOf(*counter) : Platform::CanvasCentreOf(*coin);
    const Platform::Ref<AnimateFlyingObjects> self(this);
    const std::uint32_t burst = burst_;
    coin->GetScene().GetTweens().MoveTo(*coin, Platform::LocalPositionForCanvasCentre(*coin, to),
                                        random_.Range(timeRandom.x, timeRandom.y),
                                        Platform::Ease::InQuad, [self, burst, i] {
                                            if (self && self->burst_ == burst) {
                                                self->Arrived(i);
                                            }
                                        });
}

void AnimateFlyingObjects::Arrived(std::size_t i) {
    if (Platform::SceneObject* coin = objects[i].Get()) {
        // Hidden first, so the jump back to its starting position is not seen.
        coin->SetActive(false);
        if (i < startPositions.size()) {
            coin->localPosition = startPositions[i];
        }
    }
    RestartAnimation(goal, "out");
    auto* app = App();
    if (app != nullptr) {
        app->Notify(Notification::StaminaReached);
    }
    ++count;
    // Each coin arrives once per burst, so this holds exactly once, on the last landing. Update
    // then ends the burst after the pause.
    if (static_cast<std::size_t>(count) == objects.size()) {
        for (std::size_t c = 0; c < objects.size() && c < startPositions.size(); ++c) {
            if (Platform::SceneObject* o = objects[c].Get()) {
                o->localPosition = startPositions[c];
            }
        }
        finishIn_ = kPause;
    }
}

// Sets black each time, so the layout's own tint does not matter. Without a backdrop or an image
// on it, nothing happens.
void AnimateFlyingObjects::SetBackdropAlpha(float alpha) {
    if (auto* image = bg ? bg->GetComponent<Platform::Image>() : nullptr) {
        image->color = Platform::Colors::Black;
        image->alpha = alpha;
    }
}

}  // namespace Brawnex::Scripts::ViewRelated
