// Blend-shape weights of the body and the figure's exercise motion.
#include "game/views/BodyViews.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ApplicationGame.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/view/Animator.hpp"
#include "platform/core/view/SkinnedMesh.hpp"

namespace Brawnex::Scripts::ViewRelated {

// Turns the client's weight into blend-shape weights, and animator state into limb and machine
// motion. ShowPlayerBody scales the weight to a curve position, evaluates the ViewCurve of the
// client's type and hands the result to that entry's meshes. The two Update methods work apart
// from this: they read a bool and the speed from an animator and write local positions, and the
// figure also reports the end of an exercise after a delay.
float ViewCurve::Evaluate(float t) const {
    t = std::clamp(std::isnan(t) ? 0.0f : t, 0.0f, 1.0f);
    if (keys.empty()) {
        return t;
    }
    if (t <= keys.front().time) {
        return keys.front().value;
    }
    // Keys must be in ascending time order, since the first key at or after t closes the segment.
    // With keys (0, 0) and (0.5, 1), t = 0.25 gives 0 + 1 * 0.25 / 0.5 = 0.5.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            return span <= 0 ? b.value : a.value + (b.value - a.value) * (t - a.time) / span;
        }
    }
    return keys.back().value;
}

void PlayerMeshInfo::Apply(float weight) const {
    Platform::SkinnedMesh* mesh = skinnedMeshes.Get();
    if (mesh == nullptr) {
        return;
    }
    const auto n = static_cast<std::int64_t>(mesh->BlendShapeCount());
    const std::int64_t index = n - propertyCountToIndexDifference;
    if (index >= 0) {
        mesh->SetBlendShapeWeight(static_cast<std::size_t>(index),
                                  weight + static_cast<float>(offset));
    }
    // Resets follow the main write, so a shape named by both ends at 0.
    for (std::int32_t r : propertyCountReset) {
        if (const std::int64_t reset = n - r; reset >= 0) {
            mesh->SetBlendShapeWeight(static_cast<std::size_t>(reset), 0);
        }
    }
}

void PlayerBodyView::ShowPlayerBody(Dovrak::IdleGameEngine::IdleLevelClientType type,
                                    float weight) {
    const auto* idle = App()->GetIdleData();
    // Only whole units are compared: with maxWeight 150, a weight of 150.6 also leaves the meshes
    // as they are.
    if (std::trunc(weight) == std::trunc(idle->maxWeight)) {
        return;
    }
    const auto it = std::find_if(playerBodyInfos.begin(), playerBodyInfos.end(),
                                 [type](const PlayerBodyInfo& info) { return info.type == type; });
    if (it == playerBodyInfos.end()) {
        return;
    }
    // With maxWeight 150 and training from 100, a weight of 125 gives t = 0.5, and an identity
    // curve then w = 50.
    const float range = idle->maxWeight - idle->weightToStartMuscleTraining;
    const float t = range != 0 ? (idle->maxWeight - weight) / range : 1.0f;
    const float c = it->curve.Evaluate(t);
    const float w = std::max(0.0f, 100 - std::min(100.0f, 100 * c));
    for (const PlayerMeshInfo& mesh : it->meshInfo) {
        mesh.Apply(w);
    }
}

void MachineMotionView::Update() {
    const Platform::Animator* a = animator.Get();
    Platform::SceneObject* o = moving.Get();
    if (a == nullptr || o == nullptr || period <= 0 || !a->GetBool("start")) {
        return;
    }
    // fmod keeps the overshoot, so the marks don't jump: with period 80, x = -78 moved by -4
    // becomes -82, then -2.
    o->localPosition.x =
        std::fmod(o->localPosition.x - a->speed * pixelsPerSecond * GetTime().deltaTime, period);
}

Platform::Routine ClientFigureView::ReportStopped() {
    co_await Platform::WaitForSeconds{windDownSeconds};
    // Checked again after the wait, so an exercise resumed in the meantime sends no report.
    const Platform::Animator* a = animator.Get();
    if (a != nullptr && !a->GetBool(exercisingBool)) {
        App()->Notify(Dovrak::Engine::Core::Notification::ExerciseStopped);
    }
}

void ClientFigureView::Update() {
    const Platform::Animator* a = animator.Get();
    const bool exercising = a != nullptr && a->GetBool(exercisingBool) && a->IsPlaying();
    // True only on the update where the motion ends, so one stop starts one routine.
    if (wasExercising_ && !exercising) {
        StartRoutine(ReportStopped());
    }
    wasExercising_ = exercising;
    if (exercising) {
        phase_ += GetTime().deltaTime * a->speed * stepsPerSecond * 2 * std::numbers::pi_v<float>;
        phase_ = std::fmod(phase_, 2 * std::numbers::pi_v<float>);
    } else {
        phase_ = 0;
    }
    const float swing = std::sin(phase_) * stride;
    auto offset = [](const ObjRef& limb, float dy) {
        if (Platform::SceneObject* o = limb.Get()) {
            o->localPosition.y = dy;
        }
    };
    // Heights are written outright, so each limb's rest position is y = 0, reached when phase_ is
    // 0.
    offset(legLeft, swing);
    offset(legRight, -swing);
    offset(armLeft, -swing * 0.6f);
    offset(armRight, swing * 0.6f);
    offset(body, exercising ? -std::abs(std::cos(phase_)) * bob : 0);
}

}  // namespace Brawnex::Scripts::ViewRelated
