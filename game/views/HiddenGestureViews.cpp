/*
 * Recognises hidden gestures on buttons: a double tap that brings hidden objects back, and long
 * presses on one or two elements that send CheatActivated. Each gesture measures time with an
 * action registered at the updater, and dropping the handle of that action ends the measuring.
 * Callbacks check a reference to their view before they touch it, since the view may be gone when
 * they run. Listen has to be called before a gesture can respond.
 */
#include "game/views/HiddenGestureViews.hpp"

#include <algorithm>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/views/ButtonListen.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Notification;
using Dovrak::IdleGameEngine::UpdateType;
using Dovrak::Utilities::D;

// ---------- double tap ----------

void DoubleTapRevealObjects::Listen() {
    ListenToButton(*this, click_, "the double tap");
}

// The first tap starts a timer that clears the count once maxDelay has passed, so two taps further
// apart than that do not add up.
void DoubleTapRevealObjects::OnClick() {
    ++numberofClicks;
    if (numberofClicks > 1) {
        ResetClicks();
        ShowAll(settings);
        GetSceneObject().SetActive(false);
    }
    if (isUpdateRunning) {
        return;
    }
    auto* updater = App()->GetUpdater();
    if (updater == nullptr) {
        return;
    }
    timer_ = 0;
    const Platform::Ref<DoubleTapRevealObjects> self(this);
    timerAction_ = updater->AddAction(
        [self] {
            if (!self) {
                return;
            }
            // Unscaled time, so the tap window has the same length while the game is paused or
            // sped up.
            self->timer_ += self->GetTime().unscaledDeltaTime;
            if (self->timer_ > self->maxDelay) {
                self->ResetClicks();
            }
        },
        kTimerId, UpdateType::Update);
    // Follows what was really registered, so if the action did not start, the next tap tries
    // again.
    isUpdateRunning = timerAction_.IsActive();
}

void DoubleTapRevealObjects::ResetClicks() {
    numberofClicks = 0;
    isUpdateRunning = false;
    timerAction_.Reset();
}

// ---------- the cheat countdown ----------

void CheatCountdown::Start(Dovrak::Engine::Core::GameElement& owner, std::function<void()> done) {
    auto* app = Dovrak::Engine::Core::GameElement::App();
    auto* updater = app == nullptr ? nullptr : app->GetUpdater();
    if (updater == nullptr) {
        return;
    }
    elapsed_ = 0;
    const Platform::Ref<Dovrak::Engine::Core::GameElement> self(&owner);
    action_ = updater->AddAction(
        [this, self, done = std::move(done)] {
            if (!self) {
                return;
            }
            auto* hub = Dovrak::Engine::Core::GameElement::App();
            // Scaled time, unlike the double tap: the hold takes longer in real time when the game
            // runs slower.
            elapsed_ += self->GetTime().deltaTime;
            if (hub != nullptr && elapsed_ > static_cast<float>(hub->GetLevelData()->cheatTimer)) {
                hub->Notify(Notification::CheatActivated);
                // Nothing here stops the action, so done has to. Both callers do it through
                // OnRelease; otherwise CheatActivated would be sent again on each update.
                done();
            }
        },
        kId, UpdateType::Update);
}

void CheatCountdown::Stop() {
    action_.Reset();
}

// ---------- one element ----------

void CheatView::Listen() {
    if (listening_) {
        return;
    }
    // Set before the button is looked up, so a missing button is logged once and not searched for
    // again.
    listening_ = true;
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        D::LogError("the cheat element has no button to listen to", this);
        return;
    }
    const Platform::Ref<CheatView> self(this);
    button->onHold = [self](bool held) {
        if (!self) {
            return;
        }
        if (held) {
            self->OnPress();
        } else {
            self->OnRelease();
        }
    };
}

void CheatView::OnPress() {
    if (isInactive || isHeldDown) {
        return;
    }
    isHeldDown = true;
    const Platform::Ref<CheatView> self(this);
    // When the time is up, the press is treated as released, so another activation needs a new
    // press.
    countdown_.Start(*this, [self] {
        if (self) {
            self->OnRelease();
        }
    });
}

// Works whether or not a countdown is running, so the real release that follows a completed hold
// does no harm.
void CheatView::OnRelease() {
    countdown_.Stop();
    isHeldDown = false;
}

// ---------- two elements ----------

void CheatViewHolder::Listen() {
    if (listening_) {
        return;
    }
    listening_ = true;
    // The types are set before Hold, because its callback captures the value of element.type at
    // that moment.
    leftCheat.type = 0;
    rightCheat.type = 1;
    Hold(leftCheat);
    Hold(rightCheat);
}

void CheatViewHolder::Hold(CheatElement& element) {
    Platform::SceneObject* o = element.holder.Get();
    auto* button = o == nullptr ? nullptr : o->GetComponent<Platform::Button>();
    if (button == nullptr) {
        D::LogError("a cheat element has no button to listen to", this);
        return;
    }
    const Platform::Ref<CheatViewHolder> self(this);
    button->onHold = [self, type = element.type](bool held) {
        if (!self) {
            return;
        }
        if (held) {
            self->OnPress(type);
        } else {
            self->OnRelease(type);
        }
    };
}

void CheatViewHolder::OnPress(std::int32_t /*type*/) {
    if (isInactive) {
        return;
    }
    // Only the number of held elements matters, not which ones; the countdown starts when it
    // reaches 2.
    heldDownElements = std::min(heldDownElements + 1, 2);
    if (heldDownElements == 2 && !countdown_.IsRunning()) {
        const Platform::Ref<CheatViewHolder> self(this);
        countdown_.Start(*this, [self] {
            if (self) {
                // Both elements count as released on completion, taking the count from 2 to 0, so
                // both must be pressed again.
                self->OnRelease(0);
                self->OnRelease(1);
            }
        });
    }
}

void CheatViewHolder::OnRelease(std::int32_t /*type*/) {
    countdown_.Stop();
    // The floor absorbs the real releases that come after a completed hold: they leave the count
    // at 0 rather than -2, and the next two presses still reach 2.
    heldDownElements = std::max(heldDownElements - 1, 0);
}

}  // namespace Brawnex::Scripts::ViewRelated
