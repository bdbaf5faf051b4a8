/*
 * Keeps a heart trace running by passing the work from beat to beat. The view makes a beat from a
 * random template of the group that fits the heart rate, and the beat's own Update then moves it,
 * asks the view for a successor as it passes the start mark, and destroys itself at the end. No
 * central timer drives this, so the chain lasts only as long as each beat asks for the next.
 * ResetSlate starts it, on UiSet.
 */
#include "game/views/HeartbeatView.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "game/views/ObjectCopy.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/TweenScheduler.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::Notification;
using Dovrak::Utilities::D;

namespace {

// The name under which a beat's move is added and later found again; both places must use the same
// one.
constexpr const char* kBeatMove = "beat";

}  // namespace

// Runs in two phases. Until the move can start, each frame tries again; after that, each frame
// holds or resumes the move, watches for the start mark and deals with the arrival.
void HeartbeatElementView::Update() {
    Platform::SceneObject& self = GetSceneObject();
    HeartbeatView* view = owner.Get();
    if (view == nullptr) {
        return;
    }
    if (!moving_) {
        const std::optional<float> seconds = view->CurrentBeatSeconds();
        const Platform::SceneObject* end = view->endPosition.Get();
        // Held: the game is paused, the rate says nothing, or the player asked
        // for still screens (a trace that jumped beat by beat would flicker).
        if (!seconds || end == nullptr || GetRuntime().ReducedMotion()) {
            return;
        }
        moving_ = true;
        lastX_ = Platform::CanvasCentreOf(self).x;
        const Platform::Ref<HeartbeatElementView> me(this);
        Platform::TweenSpec move;
        move.property = Platform::TweenProperty::Move;
        move.fromCurrent = true;
        move.to = Platform::LocalPositionForCanvasCentre(self, Platform::CanvasCentreOf(*end));
        // The duration is fixed when the move starts. A later change of heart rate or of a nonzero
        // time scale shows only in beats that start afterwards.
        move.duration = *seconds;
        move.ease = Platform::Ease::Linear;
        move.clock = Platform::TweenClock::Real;
        move.onComplete = [me] {
            if (me) {
                // Only a flag is set here; the next Update does the destroying, after the check of
                // the start mark.
                me->arrived_ = true;
            }
        };
        self.GetScene().GetTweens().Add(self, kBeatMove, std::move(move));
        return;
    }
    // A paused game, or reduced motion, holds the trace where it is.
    if (Platform::Tween* move = self.GetScene().GetTweens().Find(self, kBeatMove)) {
        if (GetTime().timeScale > 0 && !GetRuntime().ReducedMotion()) {
            move->Play();
        } else {
            move->Pause();
        }
    }
    const Platform::SceneObject* start = view->mainStartPosition.Get();
    const float x = Platform::CanvasCentreOf(self).x;
    if (!_isGenerated && start != nullptr) {
        const float startX = Platform::CanvasCentreOf(*start).x;
        // Passing the start in either direction, or landing on it.
        if ((lastX_ - startX) * (x - startX) <= 0) {
            // Marks the beat as done with its duty, so it asks for one successor even if it meets
            // the start mark again.
            _isGenerated = true;
            view->NextBeat();
        }
    }
    lastX_ = x;
    if (arrived_) {
        if (!_isGenerated) {
            _isGenerated = true;  // a trace shorter than a beat still goes on
            view->NextBeat();
        }
        self.GetScene().Destroy(self);
    }
}

Dovrak::Engine::Core::HandlerTable HeartbeatView::Handlers() const {
    using C = HeartbeatView;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::UiSet, Handle<&C::OnUiSet>},
    });
    return kRows;
}

void HeartbeatView::Bind(const ViewBinder& b, std::string_view path) {
    const std::string root(path);
    highBeat = b.ChildrenOf(root + "/Templates/High");
    midBeat = b.ChildrenOf(root + "/Templates/Mid");
    lowBeat = b.ChildrenOf(root + "/Templates/Low");
    mainStartPosition = b.Object(root + "/Screen/Start");
    endPosition = b.Object(root + "/Screen/End");
    attachPosition = b.Object(root + "/Screen/Attach");
    holder = b.Object(root + "/Screen/Trace");
    // Only logged: NextBeat copes with an empty group by making no beat.
    if (highBeat.empty() || midBeat.empty() || lowBeat.empty()) {
        D::LogError("the heartbeat at " + root + " needs a beat template in each group", this);
    }
}

// Both limits belong to the lower group: with limits 80 and 120, a rate of 120 is Mid and 80 is
// Low.
HeartbeatView::BeatGroup HeartbeatView::GroupFor(float h, float minHeartBeat, float maxHeartBeat) {
    if (h > maxHeartBeat) {
        return BeatGroup::High;
    }
    if (h > minHeartBeat) {
        return BeatGroup::Mid;
    }
    return BeatGroup::Low;
}

std::optional<float> HeartbeatView::BeatSeconds(float h, float playerHeartBeatMin,
                                                float timeScale) {
    // With h at 90, a minimum of 60 and time scale 1, this is 1.5 / 0.1 = 15 s; at time scale 2 it
    // is 7.5 s.
    const double seconds = static_cast<double>(h) / playerHeartBeatMin / (timeScale * 0.1);
    // A zero divisor gives infinity or NaN, which the first test catches; the second turns away
    // zero and negative results.
    if (!std::isfinite(seconds) || !(seconds > 0)) {
        return std::nullopt;
    }
    return static_cast<float>(seconds);
}

std::optional<float> HeartbeatView::CurrentBeatSeconds() const {
    auto* app = App();
    const auto* idle = app == nullptr ? nullptr : app->GetIdleData();
    const auto* level = idle == nullptr ? nullptr : idle->GetCurrentLevel();
    if (level == nullptr) {
        return std::nullopt;
    }
    return BeatSeconds(level->playerHeartBeat, idle->playerHeartBeatMin, GetTime().timeScale);
}

// Old beats have to go first, since NextBeat adds its beat under the same parent. The sound
// notification is sent even when no beat could be made.
void HeartbeatView::ResetSlate() {
    if (Platform::SceneObject* parent = holder.Get()) {
        for (const auto& child : parent->GetChildren()) {
            GetScene().Destroy(*child);
        }
    }
    NextBeat();
    App()->Notify(Notification::StartHeartBeatSound);
}

// When it returns early, no beat is left to ask for another, so the trace ends with the beats
// already on screen until ResetSlate runs.
void HeartbeatView::NextBeat() {
    Platform::SceneObject* parent = holder.Get();
    const Platform::SceneObject* attach = attachPosition.Get();
    auto* idle = App()->GetIdleData();
    const auto* level = idle->GetCurrentLevel();
    if (parent == nullptr || attach == nullptr || level == nullptr) {
        return;
    }
    // The explicit reference return type hands back the member list itself; without it the lambda
    // would return a copy.
    const ObjRefs& group = [&]() -> const ObjRefs& {
        switch (GroupFor(level->playerHeartBeat, idle->minHeartBeat, idle->maxHeartBeat)) {
            case BeatGroup::High:
                return highBeat;
            case BeatGroup::Mid:
                return midBeat;
            case BeatGroup::Low:
                break;
        }
        return lowBeat;
    }();
    if (group.empty()) {
        return;
    }
    const auto pick =
        static_cast<std::size_t>(random_.Range(0, static_cast<std::int32_t>(group.size())));
    // The pick is used directly as an index, so Range must leave out its upper bound: a group of 3
    // gives 0, 1 or 2.
    const Platform::SceneObject* source = group[pick].Get();
    if (source == nullptr) {
        return;
    }
    Platform::SceneObject& beat = CopyObject(*source, *parent);
    beat.SetActive(true);
    beat.localPosition =
        Platform::LocalPositionForCanvasCentre(beat, Platform::CanvasCentreOf(*attach));
    // The beat does nothing in Update until owner is set, and it reaches the end position and
    // NextBeat through it.
    beat.AddComponent<HeartbeatElementView>().owner = this;
}

std::size_t HeartbeatView::BeatCount() const {
    const Platform::SceneObject* parent = holder.Get();
    if (parent == nullptr) {
        return 0;
    }
    std::size_t n = 0;
    for (const auto& child : parent->GetChildren()) {
        // A destroyed beat can stay among the children for a while, so those pending destruction
        // are not counted.
        n += child->IsPendingDestroy() ? 0 : 1;
    }
    return n;
}

}  // namespace Brawnex::Scripts::ViewRelated
