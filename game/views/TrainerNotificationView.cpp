// The coach's badge and its pointing hand.
#include "game/views/TrainerNotificationView.hpp"

#include <algorithm>

#include "game/data/ObjectiveEnums.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/ViewOps.hpp"
#include "idle_engine/IdleLevel.hpp"

namespace Brawnex::Scripts::ViewRelated {

void TrainerNotificationView::EvaluateNotificationView(
    const Dovrak::IdleGameEngine::IdleLevel* level) {
    // The null test comes first, so a missing level counts as no waiting goal and its objectives
    // are not touched.
    const bool waiting =
        level != nullptr && std::ranges::any_of(level->objectives, [](const auto& objective) {
            return objective.status == Data::ObjectiveStatus::Complete;
        });
    waiting ? ShowNotification() : HideNotification();
}

// The first call lights the badge and starts the hand. A call while the hand is showing returns
// early, so its animation is not restarted. A call after HideNotification finds isHandShown still
// set and lights the badge alone.
void TrainerNotificationView::ShowNotification() {
    SetActive(notification, true);
    if (isHandShowing) {
        return;
    }
    // The hand points once per run: later goals only light the badge.
    if (isHandShown) {
        ResetHandTrainer();
        return;
    }
    isHandShowing = true;
    isHandShown = true;
    SetScale(hand, 1);
    SetActive(hand, true);
    RestartAnimation(hand, "out");
}

// Leaves isHandShown set, which is what keeps the hand from coming back with the next goal.
void TrainerNotificationView::HideNotification() {
    SetActive(notification, false);
    if (isHandShowing) {
        ResetHandTrainer();
    }
}

void TrainerNotificationView::ResetHandTrainer() {
    isHandShowing = false;
    // Paused before the scale is put back, so a running animation does not change it again.
    PauseAnimations(hand);
    SetScale(hand, 1);
    SetActive(hand, false);
}

// With gym "Screen/Gym" the view sits on "Screen/Gym/Trainer" and its badge is
// "Screen/Gym/Trainer/Badge".
void BindTrainerNotification(const ViewBinder& b, Data::UiElementsHolder& ui,
                             const std::string& gym, bool muscle) {
    const std::string corner = gym + "/Trainer";
    auto& badge = AddView<TrainerNotificationView>(b, corner);
    badge.notification = b.Object(corner + "/Badge");
    badge.hand = b.Object(corner + "/Hand");
    (muscle ? ui.trainerNotificationViewMuscle : ui.trainerNotificationView) = &badge;
}

}  // namespace Brawnex::Scripts::ViewRelated
