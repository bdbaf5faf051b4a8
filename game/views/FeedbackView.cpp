// Numbers that fly up from a press.
#include "game/views/FeedbackView.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Helpers.hpp"
#include "game/views/NumberForms.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/AlphaGroup.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/TweenScheduler.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace Idle = Dovrak::IdleGameEngine;
using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::Notification;

// Maps each notification to its member handler. The table is static constexpr, so it is built once
// and shared by each instance of the view.
Dovrak::Engine::Core::HandlerTable FeedbackView::Handlers() const {
    using C = FeedbackView;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::UiSet, Handle<&C::OnUiSet>},
        {Notification::TapperPressed, Handle<&C::OnTapperPressed>},
        {Notification::StaminaBoosted, Handle<&C::OnStaminaBoosted>},
        {Notification::UpdateInfoButton, Handle<&C::OnUpdateInfoButton>},
    });
    return kRows;
}

// Records the level's current rate as the baseline, so that the first boost afterwards reports
// only its own gain and not the whole rate.
void FeedbackView::OnUiSet(Param) {
    if (const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel()) {
        lastRate_ = level->unitPerSecond;
    }
}

void FeedbackView::OnTapperPressed(Param) {
    if (const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel()) {
        // The amount is worked out here rather than taken from the notification: a rate of 5 with
        // xStaminaEnergy at 2 flies as 10.
        Idle::IdleCurrency tap = level->unitPerSecond * App()->GetLevelData()->xStaminaEnergy;
        Fly(tapSource, "+" + tap.ToShortString("#.##"));
    }
}

// Finds the gain by comparing the level's rate with the one last seen, so it relies on the level
// already holding the new rate. With lastRate_ at 5 and a new rate of 8, the gain is 3.
void FeedbackView::OnStaminaBoosted(Param) {
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return;
    }
    Idle::IdleCurrency gain = level->unitPerSecond - lastRate_;
    // The baseline moves only after the gain is taken; left at 5, the next boost would count these
    // 3 again.
    lastRate_ = level->unitPerSecond;
    Fly(rateSource, "+" + gain.ToShortString("#.##") + " /s");
    Pulse(rateValue.Get());
}

// Chains two tweens: 0.12 s up to 1.18, then 0.2 s back to 1, both on real time. Null is accepted,
// so a caller can pass the result of a failed lookup.
void FeedbackView::Pulse(Platform::SceneObject* value) {
    if (value == nullptr) {
        return;
    }
    auto& tweens = value->GetScene().GetTweens();
    const Platform::Ref<Platform::SceneObject> self(value);
    // Back to full size first, so a pulse that follows closely on another does not start from a
    // half-swollen scale.
    value->localScale = {1, 1, 1};
    tweens.ScaleTo(
        *value, {1.18f, 1.18f, 1}, 0.12f, Platform::Ease::OutQuad,
        [self] {
            // The value may be gone by the time the swell ends, so it is looked up again through
            // the reference.
            if (Platform::SceneObject* o = self.Get()) {
                o->GetScene().GetTweens().ScaleTo(*o, {1, 1, 1}, 0.2f, Platform::Ease::OutBack, {},
                                                  Platform::TweenClock::Real);
            }
        },
        Platform::TweenClock::Real);
}

void FeedbackView::OnUpdateInfoButton(Param) {
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    const Idle::ExerciseEntry* exercise =
        level == nullptr ? nullptr : Idle::ExerciseOf(level->currentExercise);
    const Idle::IdleInfo* info =
        level == nullptr ? nullptr : level->GetCorrectInfo(level->currentExercise);
    const Idle::IdleInfoData* table =
        exercise == nullptr ? nullptr
                            : App()->GetIdleHolderData()->GetCorrectInfoData(exercise->type);
    Platform::SceneObject* screen = root.Get();
    // The gain needs a previous row, so the index must be at least 1; at 0, i - 1 would wrap
    // round. The exercise has no test of its own because table is null whenever exercise is.
    if (info == nullptr || table == nullptr || screen == nullptr || info->currentIndex < 1 ||
        static_cast<std::size_t>(info->currentIndex) >= table->idleInfoDataList.size()) {
        return;
    }
    const auto i = static_cast<std::size_t>(info->currentIndex);
    // The step just reached against the one before it: index 3 compares rows 3 and 2, so speeds of
    // 1.25 and 1.10 give a gain of 0.15.
    const float gain = table->idleInfoDataList[i].speed - table->idleInfoDataList[i - 1].speed;
    const char* unit = exercise->type == Idle::IdleUnitType::Skipping        ? " skips/s"
                       : exercise->type == Idle::IdleUnitType::StairClimbing ? " steps/s"
                                                                             : "m/s";
    Fly(screen->Find(exerciseSources + std::string(exercise->name)),
        "+" + NumberForms::TwoDecimals(gain) + unit);
    Pulse(screen->Find(exerciseSources + std::string(exercise->name) + "/Speed"));
}

// Takes the labels in rotation: with four bound, the fifth number reuses the first label even if
// that one is still flying.
void FeedbackView::Fly(const ObjRef& source, const std::string& text) {
    Platform::SceneObject* from = source.Get();
    if (from == nullptr || flyers.empty()) {
        return;
    }
    Platform::SceneObject* flyer = flyers[next_ % flyers.size()].Get();
    // Advances before the null check, so a missing label costs only its own turn and does not
    // block the rotation.
    ++next_;
    if (flyer == nullptr) {
        return;
    }
    if (auto* label = flyer->GetComponent<Platform::TextLabel>()) {
        label->text = text;
    }
    const Platform::Rect r = Platform::CanvasRectOf(*from);
    auto& tweens = flyer->GetScene().GetTweens();
    // A reused label may still have a move and a fade under way; left running, they would compete
    // with the new flight.
    tweens.KillAll(*flyer);
    // Centred across the source and a third of the way into its height: a rect at (100, 300) sized
    // 200 by 90 gives (200, 330).
    flyer->localPosition =
        Platform::LocalPositionForCanvasCentre(*flyer, {r.x + r.width / 2, r.y + r.height / 3});
    if (auto* alpha = flyer->GetComponent<Platform::AlphaGroup>()) {
        alpha->alpha = 1;
    }
    flyer->SetActive(true);
    Platform::Vector3 up = flyer->localPosition;
    // Subtracting moves the label up, as y grows downwards here.
    up.y -= rise;
    const Platform::Ref<Platform::SceneObject> self(flyer);
    // Real time: a number from a sped-up moment still reads at its own pace.
    tweens.MoveTo(*flyer, up, seconds, Platform::Ease::OutCubic, {}, Platform::TweenClock::Real);
    tweens.FadeTo(
        *flyer, 0, seconds, Platform::Ease::InQuad,
        [self] {
            if (Platform::SceneObject* o = self.Get()) {
                o->SetActive(false);
            }
        },
        Platform::TweenClock::Real);
}

void FeedbackView::Bind(const ViewBinder& b) {
    flyers = b.Objects({"Feedback/Fly0", "Feedback/Fly1", "Feedback/Fly2", "Feedback/Fly3"});
    tapSource = b.Object("Tappers/Stamina/Tap");
    rateSource = b.Object("Upgrades/Stamina");
    rateValue = b.Object("Upgrades/Stamina/Current");
    root = b.Root();
}

}  // namespace Brawnex::Scripts::ViewRelated
